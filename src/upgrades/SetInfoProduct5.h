// The upgrade purchase popup of restaurant 5.
#pragma once

#include "upgrades/UpgradePopup.h"

class SetInfoProduct5 : public eng::Behaviour<SetInfoProduct5, UpgradePopup> {
public:
    SetInfoProduct5() : Behaviour(5) {}
};
