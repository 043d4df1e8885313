// The upgrade purchase popup of restaurant 3.
#pragma once

#include "upgrades/UpgradePopup.h"

class SetInfoProduct3 : public eng::Behaviour<SetInfoProduct3, UpgradePopup> {
public:
    SetInfoProduct3() : Behaviour(3) {}
};
