// The upgrade tile of restaurant 7.
#pragma once

#include "upgrades/UpgradeTile.h"

class DragProductUpgrade7 : public eng::Behaviour<DragProductUpgrade7, UpgradeTile> {
public:
    DragProductUpgrade7() : Behaviour(7) {}
};
