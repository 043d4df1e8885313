// Screen canvas placement.
#include "engine/Canvas.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"

namespace eng {

// A canvas with none above it takes the screen's size on waking; a nested one keeps its transform.
bool Canvas::isRootCanvas() const {
    // Starting at the parent keeps this canvas out of the search.
    GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
    return !p || !p->getComponentInParent<Canvas>();
}

void Canvas::awake() {
    if (!isRootCanvas()) return;
    Transform& t = transform();
    t.localScale = {kWorldScale, kWorldScale, kWorldScale};
    t.size = Screen::size();
    t.pivot = {0.5f, 0.5f};
    t.stretch = false;
}

}  // namespace eng
