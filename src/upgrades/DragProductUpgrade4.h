// The upgrade tile of restaurant 4.
#pragma once

#include "upgrades/UpgradeTile.h"

class DragProductUpgrade4 : public eng::Behaviour<DragProductUpgrade4, UpgradeTile> {
public:
    DragProductUpgrade4() : Behaviour(4) {}
};
