// Serving a customer's whole order in one tap, the way the kitchen's serving side does it.
#pragma once

#include "engine/GameObject.h"
#include "level/PlayerController.h"

namespace test {

// Each entry set to 0 and its reaction started, then the order completed and the customer retagged.
inline void serveWhole(PlayerController* c) {
    for (int i = 0; i < 3; ++i) {
        if (c->idFood[static_cast<std::size_t>(i)] == 0) continue;
        c->idFood[static_cast<std::size_t>(i)] = 0;
        c->OrderSussuce(i);
    }
    c->OrderDone();
    c->gameObject()->setTag("PlayerDone");
}

// Waiting at the counter for an item: arrived, not leaving, not yet completed.
inline bool waitsForFood(const PlayerController* c) {
    return c->isOrder && !c->hideOrderBanner && c->gameObject()->compareTag("Player");
}

}  // namespace test
