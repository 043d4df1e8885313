// Raising a tutorial hand over the element it points at.
#include "scenes/TutorialHand.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace scenes {

void pointFromAbove(eng::GameObject* hand, float top) {
    eng::GameObject* picture = hand ? hand->find("Image") : nullptr;
    if (!picture) return;
    // The hand's tip a little over the top; the ring, inside the turned hand, stays on the element.
    const float y = std::max(kHandAt.y, top + 12 + kHandSide / 2);
    picture->transform().localPosition.y = y;
    if (eng::GameObject* ring = picture->find("Circle")) ring->transform().localPosition.y = y;
}

}  // namespace scenes
