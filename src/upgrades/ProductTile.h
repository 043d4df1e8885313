// What the purchase popup knows of a product's tile: whose product it shows, and redrawing it after a purchase.
#pragma once

#include "engine/Component.h"

// The upgrade screen's tile (UpgradeTile) derives from it, so the popup that a tile fills needs no tile code.
class ProductTile : public eng::Component {
public:
    virtual int restaurant() const = 0;
    // Its IdProduct in the restaurant's upgrade table.
    virtual int productId() const = 0;
    // Loads or stores the level, then shows its pictures, the next rank's price and the lock.
    virtual void updateState() = 0;
};
