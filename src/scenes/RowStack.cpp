// The row layout of lists.
#include "scenes/RowStack.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace scenes {

// Places the shown children again on every update, so hidden or destroyed rows leave no gap. With
// top 0 and spacing 80, three shown rows sit at y 0, -80 and -160.
void RowStack::update() {
    eng::GameObject* list = gameObject();
    float y = top;
    for (std::size_t i = 0; i < list->childCount(); ++i) {
        eng::GameObject* row = list->child(i);
        if (!row->activeSelf() || row->destroyed()) continue;
        eng::Vec3& at = row->transform().localPosition;
        at.x = 0;
        at.y = y;
        y -= spacing;
    }
}

}  // namespace scenes
