// A UI button: on a click while interactable it runs its bound calls and its listeners.
#pragma once

#include "engine/Selectable.h"
#include "engine/UiEvent.h"

namespace eng {

class Button : public Behaviour<Button, Selectable>, public PointerClickHandler {
public:
    // Bindings by (component, method name) as scene data sets them, and listeners added by code.
    UiEvent<> onClick;

    void onPointerClick(const PointerEvent& e) override;
    void remapRefs(RefRemap& r) override;
};

}  // namespace eng
