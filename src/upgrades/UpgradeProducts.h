// The product table of each restaurant's upgrade screen, in the order of its product enumeration.
#pragma once

#include <span>

#include "upgrades/UpgradeProduct.h"

class UpgradeProducts {
public:
    // The 16 products of restaurant 1 to 7; empty for any other number.
    static std::span<const UpgradeProduct> of(int restaurant);
    // The product of that value, or nullptr.
    static const UpgradeProduct* find(int restaurant, int type);
};
