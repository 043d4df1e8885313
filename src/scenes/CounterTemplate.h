// Scene pieces of the counter that the gameplay scenes add: the coin piles' behaviour, the tutorial hand, the cupcake.
#pragma once

#include "engine/Math.h"

namespace eng {
class GameObject;
}

namespace scenes {

// Makes a (hidden) pile object the coin pile of counter slot `slot`, whose coins fly to `topbar`.
void fitCoinPile(eng::GameObject* pile, int slot, eng::GameObject* topbar);
// The cupcake booster button with its stock counter.
eng::GameObject* addCupCakeButton(eng::GameObject* parent, eng::Vec3 at);

}  // namespace scenes
