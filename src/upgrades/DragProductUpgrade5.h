// The upgrade tile of restaurant 5.
#pragma once

#include "upgrades/UpgradeTile.h"

class DragProductUpgrade5 : public eng::Behaviour<DragProductUpgrade5, UpgradeTile> {
public:
    DragProductUpgrade5() : Behaviour(5) {}
};
