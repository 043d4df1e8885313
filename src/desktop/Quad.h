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

    // The largest part of `share` of this rectangle, centred, whose width over height is `aspect`: where a
    // picture keeps its shape (three stars in a row fill a wide strip as a round icon fills a square).
    Quad fitted(float share, float aspect) const {
        const float w = width(), h = height();
        if (w <= 0 || h <= 0 || aspect <= 0) return *this;
        float fw = w * share, fh = fw / aspect;
        if (fh > h * share) {
            fh = h * share;
            fw = fh * aspect;
        }
        const float u = fw / w, v = fh / h, u0 = (1 - u) / 2, v0 = (1 - v) / 2;
        return {{at(u0, v0), at(u0 + u, v0), at(u0 + u, v0 + v), at(u0, v0 + v)}};
    }
};

}  // namespace desk
