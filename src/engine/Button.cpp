// Button clicks.
#include "engine/Button.h"

namespace eng {

// Passes clicks on only while interactable, and remaps the base's references before its own.
void Button::onPointerClick(const PointerEvent&) {
    if (isInteractable()) onClick.invoke();
}

void Button::remapRefs(RefRemap& r) {
    Selectable::remapRefs(r);
    onClick.remapRefs(r);
}

}  // namespace eng
