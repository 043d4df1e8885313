// A slider's handle: a knob that sits over the slider's value along its track.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"
#include "engine/Slider.h"

namespace scenes {

class SliderHandle : public eng::Behaviour<SliderHandle> {
public:
    eng::Ref<eng::Slider> slider;
    // A child of the slider's object, moved along its width.
    eng::Ref<eng::GameObject> handle;

    void remapRefs(eng::RefRemap& r) override {
        r(slider);
        r(handle);
    }

protected:
    void onEnable() override { place(); }
    void update() override { place(); }

private:
    void place();
};

}  // namespace scenes
