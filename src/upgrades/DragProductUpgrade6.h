// The upgrade tile of restaurant 6.
#pragma once

#include "upgrades/UpgradeTile.h"

class DragProductUpgrade6 : public eng::Behaviour<DragProductUpgrade6, UpgradeTile> {
public:
    DragProductUpgrade6() : Behaviour(6) {}
};
