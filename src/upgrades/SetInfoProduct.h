// The upgrade purchase popup of restaurant 1.
#pragma once

#include "upgrades/UpgradePopup.h"

class SetInfoProduct : public eng::Behaviour<SetInfoProduct, UpgradePopup> {
public:
    SetInfoProduct() : Behaviour(1) {}
};
