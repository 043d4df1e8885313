// The visible part of a filled picture: all, a strip from one side, or a sweep around a pivot.
#pragma once

#include <vector>

#include "engine/Math.h"

namespace desk {

struct FillShape {
    enum class Method { Full, Horizontal, Vertical, Radial90, Radial180, Radial360 };
    Method method = Method::Full;
    float amount = 1;     // 0..1
    int origin = 0;       // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
                          // Radial90: 0 bottom left, 1 top left, 2 top right, 3 bottom right.
                          // Radial180: 0 bottom, 1 left, 2 top, 3 right. Radial360: 0 bottom, 1 right, 2 top, 3 left.
    bool clockwise = true;

    // The visible part as a convex polygon in unit coordinates (v downwards); empty when nothing shows.
    std::vector<eng::Vec2> polygon() const;
};

}  // namespace desk
