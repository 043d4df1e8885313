// A UI slider: a value between a minimum and a maximum, set by code or by pressing and dragging along it.
#pragma once

#include "engine/Selectable.h"
#include "engine/UiEvent.h"

namespace eng {

// The value grows from the left edge of the slider's rectangle to its right edge.
class Slider : public Behaviour<Slider, Selectable>, public DragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    // Runs when the value changes, with the new value (bindings without a fixed argument receive it).
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamped to the range; runs onValueChanged when the value changes.
    void setValue(float v);
    void setValueWithoutNotify(float v) { value_ = clamped(v); }
    // 0 at the minimum, 1 at the maximum.
    float normalizedValue() const;

    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void remapRefs(RefRemap& r) override;

private:
    float clamped(float v) const;
    void setFromPointer(Vec2 screen);

    float value_ = 0;
};

}  // namespace eng
