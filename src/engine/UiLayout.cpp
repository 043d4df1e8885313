// UI rectangle geometry and the back-to-front walk over the canvases.
#include "engine/UiLayout.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Graphic.h"

namespace eng {

Vec2 UiLayout::rectPivot(const Transform& t) {
    const Transform* p = t.parent();
    return (t.stretch && p) ? rectPivot(*p) : t.pivot;
}

Rect UiLayout::localRect(const Transform& t) {
    Vec2 size = t.rectSize(), pivot = rectPivot(t);
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

std::array<Vec3, 4> UiLayout::worldCorners(const Transform& t) {
    Rect r = localRect(t);
    return {t.transformPoint({r.x, r.y}), t.transformPoint({r.x + r.w, r.y}),
            t.transformPoint({r.x + r.w, r.y + r.h}), t.transformPoint({r.x, r.y + r.h})};
}

std::array<Vec2, 4> UiLayout::screenCorners(const Transform& t, const Camera::View& view) {
    std::array<Vec2, 4> out;
    auto world = worldCorners(t);
    for (std::size_t i = 0; i < 4; ++i) {
        Vec3 s = view.worldToScreen(world[i]);
        out[i] = {s.x, s.y};
    }
    return out;
}

Rect UiLayout::screenRect(const Transform& t, const Camera::View& view) {
    auto c = screenCorners(t, view);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 UiLayout::screenCenter(const Transform& t, const Camera::View& view) {
    Rect r = localRect(t);
    Vec3 s = view.worldToScreen(t.transformPoint({r.x + r.w / 2, r.y + r.h / 2}));
    return {s.x, s.y};
}

bool UiLayout::contains(const Transform& t, Vec2 screenPoint, const Camera::View& view) {
    Vec3 scale = t.lossyScale();
    if (scale.x == 0 || scale.y == 0) return false;
    Vec3 world = view.screenToWorld({screenPoint.x, screenPoint.y, 0});
    world.z = t.position().z;
    Vec3 local = t.inverseTransformPoint(world);
    return localRect(t).contains({local.x, local.y});
}

namespace {

struct Walk {
    std::vector<UiLayout::DrawItem>& out;

    void visit(GameObject* o, const Canvas* sorting, float alpha, bool blocks) {
        if (!o->activeSelf() || o->destroyed()) return;
        for (const auto& c : o->components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (auto canvas = dynamic_cast<const Canvas*>(c.get())) {
                if (!sorting || canvas->overrideSorting) sorting = canvas;
            } else if (auto group = dynamic_cast<const CanvasGroup*>(c.get())) {
                alpha *= group->alpha;
                blocks = blocks && group->blocksRaycasts;
            }
        }
        if (sorting)
            for (const auto& c : o->components())
                if (auto g = dynamic_cast<Graphic*>(c.get()); g && g->isActiveAndEnabled())
                    out.push_back({g, sorting->sortingOrder, alpha, blocks && g->raycastTarget});
        for (std::size_t i = 0; i < o->childCount(); ++i) visit(o->child(i), sorting, alpha, blocks);
    }
};

}  // namespace

std::vector<UiLayout::DrawItem> UiLayout::drawList(Engine& engine) {
    std::vector<DrawItem> out;
    Walk walk{out};
    for (Scene* s : {&engine.activeScene(), &engine.persistentScene()})
        for (std::size_t i = 0; i < s->rootCount(); ++i) walk.visit(s->root(i), nullptr, 1.0f, true);
    std::stable_sort(out.begin(), out.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.sortingOrder < b.sortingOrder; });
    return out;
}

}  // namespace eng
