// Group values combined up the parent chain.
#include "engine/CanvasGroup.h"

#include "engine/GameObject.h"

namespace eng {
namespace {

// Walks the parent chain afresh on every call and combines the active groups found: alphas
// multiply, while a flag holds only if no group clears it.
template <class Fn>
void forEachGroup(const GameObject* object, const Fn& fn) {
    for (const GameObject* o = object; o; o = o->parent())
        for (const auto& c : o->components())
            if (auto g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->isActiveAndEnabled()) fn(*g);
}

}  // namespace

// Two groups at 0.5 give 0.25; without a group, or for a null object, the result is 1.
float CanvasGroup::alphaOf(const GameObject* object) {
    float a = 1;
    forEachGroup(object, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::interactableAt(const GameObject* object) {
    bool on = true;
    forEachGroup(object, [&](const CanvasGroup& g) { on = on && g.interactable; });
    return on;
}

bool CanvasGroup::blocksRaycastsAt(const GameObject* object) {
    bool on = true;
    forEachGroup(object, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts; });
    return on;
}

}  // namespace eng
