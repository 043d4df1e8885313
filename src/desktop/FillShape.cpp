// The fill polygons: strips, and radial sweeps that follow the square's edges through its corners.
#include "desktop/FillShape.h"

#include <algorithm>
#include <cmath>

namespace desk {
namespace {

// Computes the visible outline of a partly filled unit square. Strips are written out directly; a
// radial fill becomes the pivot followed by the points where rays at the sweep's two ends and at
// the square's corners between them meet the border. The radial work runs with y upwards and is
// flipped to v downwards as points are stored.
constexpr float kPi = 3.14159265358979323846f;

// Where a ray from c (inside or on the unit square, y upwards) leaves the square.
eng::Vec2 exitPoint(eng::Vec2 c, float angle) {
    float dx = std::cos(angle), dy = std::sin(angle);
    float t = 1e9f;
    auto consider = [&](float plane, float origin, float d) {
        // A ray parallel to an edge never meets it, and cosines that should be zero come out as
        // tiny values, so both are skipped. The later bound on s ignores the edge the pivot itself
        // lies on.
        if (std::fabs(d) < 1e-7f) return;
        float s = (plane - origin) / d;
        if (s > 1e-6f) t = std::min(t, s);
    };
    consider(0, c.x, dx);
    consider(1, c.x, dx);
    consider(0, c.y, dy);
    consider(1, c.y, dy);
    if (t > 1e8f) return c;
    return {std::clamp(c.x + dx * t, 0.0f, 1.0f), std::clamp(c.y + dy * t, 0.0f, 1.0f)};
}

}  // namespace

std::vector<eng::Vec2> FillShape::polygon() const {
    float f = std::clamp(amount, 0.0f, 1.0f);
    if (method == Method::Full || f >= 1.0f) return {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    if (f <= 0.0f) return {};
    switch (method) {
        case Method::Horizontal:
            if (origin == 1) return {{1 - f, 0}, {1, 0}, {1, 1}, {1 - f, 1}};
            return {{0, 0}, {f, 0}, {f, 1}, {0, 1}};
        case Method::Vertical:
            if (origin == 1) return {{0, 0}, {1, 0}, {1, f}, {0, f}};
            return {{0, 1 - f}, {1, 1 - f}, {1, 1}, {0, 1}};
        default: break;
    }
    // Radial fills, worked out with y upwards and angles in degrees, counter-clockwise positive.
    eng::Vec2 pivot;
    float lo = 0, span = 0;
    // Keeps the index within the four-entry tables below, whatever origin holds.
    int o = origin & 3;
    if (method == Method::Radial90) {
        static const eng::Vec2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static const float starts[] = {0, -90, 180, 90};
        pivot = corners[o];
        lo = starts[o];
        span = 90;
    } else if (method == Method::Radial180) {
        static const eng::Vec2 mids[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static const float starts[] = {0, -90, 180, 90};
        pivot = mids[o];
        lo = starts[o];
        span = 180;
    } else {
        static const float starts[] = {-90, 0, 90, 180};
        pivot = {0.5f, 0.5f};
        lo = starts[o];
        span = 360;
    }
    float hi = lo + span;
    // Example: Radial360 from the top, clockwise, amount 0.7 has lo 90 and hi 450, so the sweep
    // runs from 450 down to 198 degrees. The corners at 405, 315 and 225 fall inside it.
    float a0 = clockwise ? hi : lo;
    float a1 = clockwise ? hi - span * f : lo + span * f;
    float from = std::min(a0, a1), to = std::max(a0, a1);
    std::vector<float> angles{a0, a1};
    for (eng::Vec2 corner : {eng::Vec2{0, 0}, eng::Vec2{1, 0}, eng::Vec2{1, 1}, eng::Vec2{0, 1}}) {
        // A corner that is the pivot has no direction from itself.
        if (corner == pivot) continue;
        float a = std::atan2(corner.y - pivot.y, corner.x - pivot.x) / kPi * 180.0f;
        // atan2 gives -180 to 180 while sweeps reach 540, so each corner is tried at whole turns
        // away. The strict comparison avoids repeating an end ray.
        for (float k = -720; k <= 720; k += 360)
            if (a + k > from && a + k < to) angles.push_back(a + k);
    }
    std::sort(angles.begin(), angles.end());
    if (clockwise) std::reverse(angles.begin(), angles.end());
    // The pivot must come first: Painter fans its triangles from point 0, which keeps sweeps
    // beyond half a turn correct.
    std::vector<eng::Vec2> out{{pivot.x, 1 - pivot.y}};
    for (float a : angles) {
        eng::Vec2 e = exitPoint(pivot, a * kPi / 180.0f);
        out.push_back({e.x, 1 - e.y});
    }
    return out;
}

}  // namespace desk
