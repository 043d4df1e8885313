// Placing a slider's handle at its value.
#include "scenes/SliderHandle.h"

namespace scenes {

void SliderHandle::place() {
    eng::Slider* s = slider.get();
    eng::GameObject* knob = handle.get();
    if (!s || !knob) return;
    const float width = s->gameObject()->transform().rectSize().x;
    knob->transform().localPosition.x = (s->normalizedValue() - 0.5f) * width;
}

}  // namespace scenes
