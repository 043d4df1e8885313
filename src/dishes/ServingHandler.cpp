// Serving a plate, drink or side by tap.
#include "dishes/ServingHandler.h"

#include "engine/Engine.h"
#include "level/GameManage.h"

GameManage* ServingHandler::Manage() {
    if (!_manage) {
        if (auto* o = eng::Engine::get().findWithTag("GameController")) _manage = o->getComponent<GameManage>();
    }
    return _manage.get();
}

void ServingHandler::onPointerDown(const eng::PointerEvent&) {}
