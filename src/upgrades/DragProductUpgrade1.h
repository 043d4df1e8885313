// The upgrade tile of restaurant 2.
#pragma once

#include "upgrades/UpgradeTile.h"

class DragProductUpgrade1 : public eng::Behaviour<DragProductUpgrade1, UpgradeTile> {
public:
    DragProductUpgrade1() : Behaviour(2) {}
};
