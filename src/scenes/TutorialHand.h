// The tutorial panels' pointing hand: its size, where it sits in its holder, and raising it over what it shows.
#pragma once

#include "engine/Math.h"

namespace eng {
class GameObject;
}

namespace scenes {

inline constexpr float kHandSide = 110;
inline constexpr eng::Vec2 kHandAt{0, 120};

// Moves a pointAt hand up so that it does not hide what it points at, whose top is `top` above its point.
void pointFromAbove(eng::GameObject* hand, float top);

}  // namespace scenes
