// The kitchen tutorial's overlay, the level controller's last child, drawn over everything.
#pragma once

class GameManage;

namespace eng {
class GameObject;
}

namespace scenes {

// Its 26 hidden step panels and the restaurant's tutorial controller; the counter's coin piles must exist.
void buildTutorialOverlay(GameManage& m, eng::GameObject* level, int restaurant);

}  // namespace scenes
