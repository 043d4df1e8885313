// Serving a customer through the kitchen's own serving handler: each item of its order handed over by a tap on a
// station that holds it, for the tests of the customer that have no kitchen.
#pragma once

#include "dishes/DragOderFood.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "level/PlayerController.h"

namespace test {

// Every entry of the order, one tap each, in entry order; the last completes the order.
inline void serveWhole(PlayerController* c) {
    eng::Engine& engine = eng::Engine::get();
    eng::GameObject* station = engine.createObject("Station", c->gameObject()->parent());
    auto* handler = station->addComponent<DragOderFood>();
    handler->_listFoodOrder = ServingHandler::ListFood::Coke;
    for (int code : c->idFood) {
        if (code == 0) continue;
        handler->idFood = code;
        handler->Tap({0, 0});
    }
    engine.destroyImmediate(station);
}

}  // namespace test
