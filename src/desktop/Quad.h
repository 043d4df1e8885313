// A rectangle on screen after turning and scaling, given by its four corners.
#pragma once

#include "engine/Math.h"

namespace desk {

// Corners for (u, v) = (0,0), (1,0), (1,1), (0,1), v downwards.
struct Quad {
    eng::Vec2 p[4];
    static Quad fromRect(float x, float y, float w, float h) {
        return {{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}};
    }
    // The point at unit coordinates (u, v) of the rectangle.
    eng::Vec2 at(float u, float v) const { return p[0] + (p[1] - p[0]) * u + (p[3] - p[0]) * v; }
    float width() const { return (p[1] - p[0]).length(); }
    float height() const { return (p[3] - p[0]).length(); }
};

}  // namespace desk
