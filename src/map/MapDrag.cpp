// The map's scroll view.
#include "map/MapDrag.h"

#include <algorithm>

void MapDrag::onDrag(const eng::PointerEvent& e) {
    eng::GameObject* moved = content.get();
    if (!moved) return;
    // Screen units are canvas units.
    eng::Vec3& at = moved->transform().localPosition;
    at.x = std::clamp(at.x + e.delta.x, minX, maxX);
}
