// An axis-aligned rectangle: a corner (x, y), a width and a height.
#pragma once

#include "engine/Vec2.h"

namespace eng {

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace eng
