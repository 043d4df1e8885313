// The upgrade purchase popup of restaurant 2.
#pragma once

#include "upgrades/UpgradePopup.h"

class SetInfoProduct1 : public eng::Behaviour<SetInfoProduct1, UpgradePopup> {
public:
    SetInfoProduct1() : Behaviour(2) {}
};
