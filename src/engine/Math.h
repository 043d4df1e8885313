// Small value types shared by the engine and the game: vectors, colours and rectangles.
#pragma once

#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"

namespace eng {

inline constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

}  // namespace eng
