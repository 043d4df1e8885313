// The base of UI controls (buttons, sliders): interactable, pressed and hovered state, the graphic they tint.
#pragma once

#include "engine/Graphic.h"
#include "engine/PointerEvents.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"

namespace eng {

// A control takes the pointer's down, up, enter and exit itself, so they do not reach handlers above it, even
// while it does not react.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    bool interactable = true;
    // The graphic a front end tints for the control's state; its own object's graphic when not set.
    Ref<Graphic> targetGraphic;

    // Its own flag and every group above it allow it.
    bool isInteractable() const;
    bool isPressed() const { return pressed_; }
    bool isHovered() const { return hovered_; }
    Graphic* graphic() const;

    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onPointerEnter(const PointerEvent& e) override;
    void onPointerExit(const PointerEvent& e) override;
    void remapRefs(RefRemap& r) override { r(targetGraphic); }

protected:
    void onDisable() override;

private:
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace eng
