// The level's HUD and popups: the goal popup, the missions, the top bar, the cupcake button, pause, the result
// screens and the offers, all after the level controller's first ten children.
#pragma once

class GameManage;

namespace eng {
class GameObject;
}

namespace scenes {

// Adds them to the level controller's object, in that order; the counter's coin piles must exist.
void buildLevelHud(GameManage& m, eng::GameObject* level);

}  // namespace scenes
