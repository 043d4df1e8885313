// UI rectangles in the object's own units, in the world and on the screen; the draw and hit order of graphics.
#pragma once

#include <array>
#include <vector>

#include "engine/Camera.h"
#include "engine/Math.h"

namespace eng {

class Engine;
class Graphic;
class Transform;

// An object's rectangle has its transform's size (its parent's size and pivot when it stretches) and is placed
// with its pivot at the object's position. Through a screen canvas (world scale 1/100) and the default camera,
// one canvas unit is one screen unit and the canvas's origin is the screen's centre.
class UiLayout {
public:
    struct DrawItem {
        Graphic* graphic;
        int sortingOrder;   // of the canvas it sorts in
        float alpha;        // the product of the groups above it (its own colour not included)
        bool raycastable;   // takes hits: its switch is on and no group above lets hits pass
    };

    // In the object's own units, relative to its pivot point (its local origin).
    static Rect localRect(const Transform& t);
    // The pivot the rectangle uses: the transform's own, or its parent's when it stretches.
    static Vec2 rectPivot(const Transform& t);
    // Bottom-left, bottom-right, top-right, top-left.
    static std::array<Vec3, 4> worldCorners(const Transform& t);
    static std::array<Vec2, 4> screenCorners(const Transform& t, const Camera::View& view);
    static std::array<Vec2, 4> screenCorners(const Transform& t) { return screenCorners(t, Camera::mainView()); }
    // The screen box around the corners (the rectangle itself unless rotated).
    static Rect screenRect(const Transform& t, const Camera::View& view);
    static Rect screenRect(const Transform& t) { return screenRect(t, Camera::mainView()); }
    static Vec2 screenCenter(const Transform& t, const Camera::View& view);
    static Vec2 screenCenter(const Transform& t) { return screenCenter(t, Camera::mainView()); }
    // Whether a screen point lies on the rectangle, rotation and scale included; a zero scale never contains.
    static bool contains(const Transform& t, Vec2 screenPoint, const Camera::View& view);

    // Every shown, enabled graphic under a canvas in the loaded scenes, back to front: by the sorting order of
    // its canvas, then in hierarchy order (children over their parent, later siblings over earlier ones).
    static std::vector<DrawItem> drawList(Engine& engine);
    // The last graphic of the draw list that takes hits and contains the screen point, found without building
    // the list (nothing is allocated); null for none.
    static Graphic* topmostHit(Engine& engine, Vec2 screenPoint, const Camera::View& view);
};

}  // namespace eng
