// The upgrade tile of restaurant 1.
#pragma once

#include "upgrades/UpgradeTile.h"

class DragProductUpgrade : public eng::Behaviour<DragProductUpgrade, UpgradeTile> {
public:
    DragProductUpgrade() : Behaviour(1) {}
};
