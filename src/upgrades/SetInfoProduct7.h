// The upgrade purchase popup of restaurant 7.
#pragma once

#include "upgrades/UpgradePopup.h"

class SetInfoProduct7 : public eng::Behaviour<SetInfoProduct7, UpgradePopup> {
public:
    SetInfoProduct7() : Behaviour(7) {}
};
