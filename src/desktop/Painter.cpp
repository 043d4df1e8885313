// Quads, fills and rounded panels as triangle fans through SDL_RenderGeometry.
#include "desktop/Painter.h"

#include <algorithm>
#include <cmath>

namespace desk {
namespace {

// Draws shapes by mapping points of a unit square through a Quad to the screen and handing SDL a
// fan of triangles. Pictures get their points from FillShape, rounded panels from four corner
// arcs, and both end in polygon(), which refills the same two member buffers on each draw.
constexpr float kPi = 3.14159265358979323846f;

}  // namespace

void Painter::polygon(SDL_Texture* texture, const Quad& quad, const std::vector<eng::Vec2>& unit, SDL_Color tint,
                      SDL_FRect uv) {
    // An empty fill gives no points and full transparency shows nothing, so both end before any
    // SDL call.
    if (unit.size() < 3 || tint.a == 0) return;
    vertices_.clear();
    indices_.clear();
    for (eng::Vec2 q : unit) {
        eng::Vec2 s = quad.at(q.x, q.y);
        vertices_.push_back({{s.x, s.y}, tint, {uv.x + q.x * uv.w, uv.y + q.y * uv.h}});
    }
    // Five points give the triangles 0-1-2, 0-2-3 and 0-3-4.
    for (int i = 1; i + 1 < static_cast<int>(unit.size()); ++i) indices_.insert(indices_.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

void Painter::image(SDL_Texture* texture, const Quad& quad, SDL_Color tint, const FillShape& fill, SDL_FRect uv) {
    polygon(texture, quad, fill.polygon(), tint, uv);
}

void Painter::roundedPanel(SDL_Texture* white, const Quad& quad, float radius, SDL_Color color) {
    float w = quad.width(), h = quad.height();
    if (w <= 0 || h <= 0) return;
    float r = std::min(radius, std::min(w, h) / 2);
    // The radius is scaled separately per axis so corners stay round in pixels: a 200x100 quad
    // with radius 80 is capped to 50, giving ru 0.25 and rv 0.5.
    float ru = r / w, rv = r / h;
    constexpr int kSteps = 6;
    std::vector<eng::Vec2> pts;
    // Corner centres in unit coordinates, v downwards, walking round clockwise on screen.
    const eng::Vec2 centres[] = {{1 - ru, rv}, {1 - ru, 1 - rv}, {ru, 1 - rv}, {ru, rv}};
    const float starts[] = {-90, 0, 90, 180};
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= kSteps; ++i) {
            // Both ends of each arc are included, so the fan's straight sides join neighbouring
            // arcs.
            float a = (starts[c] + 90.0f * i / kSteps) * kPi / 180.0f;
            pts.push_back({centres[c].x + std::cos(a) * ru, centres[c].y + std::sin(a) * rv});
        }
    polygon(white, quad, pts, color, {0, 0, 1, 1});
}

}  // namespace desk
