// Slider value clamping and pointer control.
#include "engine/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Transform.h"
#include "engine/UiLayout.h"

namespace eng {

// Holds a value inside the range and turns pointer positions into values along the rectangle's
// width. Code and pointer both go through setValue, which clamps first and notifies only on a real
// change. The two limits may be given in either order, and NaN becomes the lower one.
float Slider::clamped(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (std::isnan(v)) return lo;
    return std::clamp(v, lo, hi);
}

void Slider::setValue(float v) {
    float next = clamped(v);
    if (next == value_) return;
    value_ = next;
    onValueChanged.invoke(value_);
}

float Slider::normalizedValue() const {
    float span = maxValue - minValue;
    return span == 0 ? 0 : (value_ - minValue) / span;
}

void Slider::setFromPointer(Vec2 screen) {
    if (!isInteractable()) return;
    const Transform& t = transform();
    Vec3 scale = t.lossyScale();
    // With a zero scale the rectangle has no extent, and the inverse transform would give 0
    // wherever the pointer is.
    if (scale.x == 0 || scale.y == 0) return;
    Vec3 local = t.inverseTransformPoint(Camera::mainView().screenToWorld({screen.x, screen.y, 0}));
    Rect r = UiLayout::localRect(t);
    float f = r.w > 0 ? std::clamp((local.x - r.x) / r.w, 0.0f, 1.0f) : 0;
    // Also works for a reversed range: from 10 to 0, a quarter of the way along gives 7.5.
    setValue(minValue + (maxValue - minValue) * f);
}

void Slider::onPointerDown(const PointerEvent& e) {
    Selectable::onPointerDown(e);
    setFromPointer(e.position);
}

void Slider::onDrag(const PointerEvent& e) { setFromPointer(e.position); }

void Slider::remapRefs(RefRemap& r) {
    Selectable::remapRefs(r);
    onValueChanged.remapRefs(r);
}

}  // namespace eng
