// The upgrade purchase popup of restaurant 4.
#pragma once

#include "upgrades/UpgradePopup.h"

class SetInfoProduct4 : public eng::Behaviour<SetInfoProduct4, UpgradePopup> {
public:
    SetInfoProduct4() : Behaviour(4) {}
};
