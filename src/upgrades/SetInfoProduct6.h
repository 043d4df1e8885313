// The upgrade purchase popup of restaurant 6.
#pragma once

#include "upgrades/UpgradePopup.h"

class SetInfoProduct6 : public eng::Behaviour<SetInfoProduct6, UpgradePopup> {
public:
    SetInfoProduct6() : Behaviour(6) {}
};
