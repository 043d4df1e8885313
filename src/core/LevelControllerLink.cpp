// Reaching the level controller from the shell.
#include "core/LevelControllerLink.h"

#include "engine/Engine.h"

eng::GameObject* LevelControllerLink::object() {
    // Without a running engine there is no scene to search, so the answer is the same as outside a
    // level.
    if (!eng::Engine::exists()) return nullptr;
    return eng::Engine::get().findWithTag("GameController");
}

bool LevelControllerLink::wonScreenActive() {
    eng::GameObject* level = object();
    eng::GameObject* won = level ? level->findDescendant("GameWin") : nullptr;
    return won && won->activeInHierarchy();
}

void LevelControllerLink::continueWonFlow() {
    // A shown won screen proves that object() finds the controller, so this second lookup needs no
    // null check.
    if (wonScreenActive()) object()->sendMessage("GameWin");
}
