// Control state shared by buttons and sliders.
#include "engine/Selectable.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"

namespace eng {

// Tracks whether a control is pressed or hovered from pointer events, and accepts a press only
// while its own flag and its canvas groups allow interaction.
bool Selectable::isInteractable() const {
    return interactable && CanvasGroup::interactableAt(gameObject());
}

Graphic* Selectable::graphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return gameObject() ? gameObject()->getComponent<Graphic>() : nullptr;
}

void Selectable::onPointerDown(const PointerEvent&) { pressed_ = isInteractable(); }
void Selectable::onPointerUp(const PointerEvent&) { pressed_ = false; }
void Selectable::onPointerEnter(const PointerEvent&) { hovered_ = true; }
void Selectable::onPointerExit(const PointerEvent&) { hovered_ = false; }

// Clears both flags, so a control disabled in the middle of a press does not come back pressed or
// hovered.
void Selectable::onDisable() {
    pressed_ = false;
    hovered_ = false;
}

}  // namespace eng
