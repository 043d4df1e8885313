// UI rectangle geometry and the back-to-front walk over the canvases.
#include "engine/UiLayout.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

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
    // The plane's depth does not change x and y in the object's units, so the point keeps the camera's.
    Vec3 local = t.inverseTransformPoint(view.screenToWorld({screenPoint.x, screenPoint.y, 0}));
    if (!localRect(t).contains({local.x, local.y})) return false;
    // A zero scale maps every point onto the pivot.
    Vec3 scale = t.lossyScale();
    return scale.x != 0 && scale.y != 0;
}

namespace {

// What a component is to the layout. Looked up by its dynamic type once per type: a cast per component on
// every walk costs more than the rest of a hit test.
enum class Kind : unsigned char { Other, Canvas, Group, Graphic };

Kind kindOf(const Component& c) {
    thread_local std::unordered_map<const std::type_info*, Kind> known;
    auto [at, added] = known.try_emplace(&typeid(c), Kind::Other);
    if (added)
        at->second = dynamic_cast<const Canvas*>(&c)        ? Kind::Canvas
                      : dynamic_cast<const CanvasGroup*>(&c) ? Kind::Group
                      : dynamic_cast<const Graphic*>(&c)     ? Kind::Graphic
                                                             : Kind::Other;
    return at->second;
}

// What an object's own canvases and groups make of what it inherits: the canvas its graphics sort in, the alpha
// and whether hits stop on it.
struct Layer {
    const Canvas* sorting;
    float alpha;
    bool blocks;

    Layer under(const GameObject& o) const {
        Layer l = *this;
        for (const auto& c : o.components()) {
            const Kind kind = kindOf(*c);
            if (kind != Kind::Canvas && kind != Kind::Group) continue;
            if (!c->isActiveAndEnabled()) continue;
            if (kind == Kind::Canvas) {
                auto canvas = static_cast<const Canvas*>(c.get());
                if (!l.sorting || canvas->overrideSorting) l.sorting = canvas;
            } else {
                auto group = static_cast<const CanvasGroup*>(c.get());
                l.alpha *= group->alpha;
                l.blocks = l.blocks && group->blocksRaycasts;
            }
        }
        return l;
    }
};

Graphic* graphic(Component& c) { return kindOf(c) == Kind::Graphic ? static_cast<Graphic*>(&c) : nullptr; }

bool shown(const GameObject& o) { return o.activeSelf() && !o.destroyed(); }

struct Walk {
    std::vector<UiLayout::DrawItem>& out;

    void visit(GameObject* o, Layer above) {
        if (!shown(*o)) return;
        const Layer l = above.under(*o);
        if (l.sorting)
            for (const auto& c : o->components())
                if (auto g = graphic(*c); g && g->isActiveAndEnabled())
                    out.push_back({g, l.sorting->sortingOrder, l.alpha, l.blocks && g->raycastTarget});
        for (std::size_t i = 0; i < o->childCount(); ++i) visit(o->child(i), l);
    }
};

// The draw walk run backwards (front to back within a sorting order) keeping the first hit of the highest
// order: the same graphic that the back-to-front draw list shows on top, without building the list.
struct HitWalk {
    Vec2 point;
    const Camera::View& view;
    Graphic* best = nullptr;
    int bestOrder = 0;

    void visit(GameObject* o, Layer above) {
        if (!shown(*o)) return;
        const Layer l = above.under(*o);
        for (std::size_t i = o->childCount(); i-- > 0;) visit(o->child(i), l);
        if (!l.sorting || !l.blocks || (best && l.sorting->sortingOrder <= bestOrder)) return;
        const auto& components = o->components();
        for (auto it = components.rbegin(); it != components.rend(); ++it)
            if (auto g = graphic(**it);
                g && g->raycastTarget && g->isActiveAndEnabled() && UiLayout::contains(o->transform(), point, view)) {
                best = g;
                bestOrder = l.sorting->sortingOrder;
                return;
            }
    }
};

constexpr Layer kTop{nullptr, 1.0f, true};

}  // namespace

std::vector<UiLayout::DrawItem> UiLayout::drawList(Engine& engine) {
    std::vector<DrawItem> out;
    Walk walk{out};
    for (Scene* s : {&engine.activeScene(), &engine.persistentScene()})
        for (std::size_t i = 0; i < s->rootCount(); ++i) walk.visit(s->root(i), kTop);
    std::stable_sort(out.begin(), out.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.sortingOrder < b.sortingOrder; });
    return out;
}

Graphic* UiLayout::topmostHit(Engine& engine, Vec2 screenPoint, const Camera::View& view) {
    HitWalk walk{screenPoint, view};
    for (Scene* s : {&engine.persistentScene(), &engine.activeScene()})
        for (std::size_t i = s->rootCount(); i-- > 0;) walk.visit(s->root(i), kTop);
    return walk.best;
}

}  // namespace eng
