// The upgrade tile of restaurant 3.
#pragma once

#include "upgrades/UpgradeTile.h"

class DragProductUpgrade3 : public eng::Behaviour<DragProductUpgrade3, UpgradeTile> {
public:
    DragProductUpgrade3() : Behaviour(3) {}
};
