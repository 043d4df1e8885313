// The boost start badges of a level: the never-burn and the double-profit badge under the top bar.
#pragma once

namespace eng {
class GameObject;
}

namespace scenes {

// Two badges as children of the level's HUD parent, each hidden on its first frame unless its boost is on.
void buildBoostBadges(eng::GameObject* level);

}  // namespace scenes
