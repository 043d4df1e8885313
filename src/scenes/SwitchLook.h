// Shows an on/off switch's state on its button: the caption and the colour of its face follow the state.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"
#include "engine/Text.h"

namespace scenes {

class SwitchLook : public eng::Behaviour<SwitchLook> {
public:
    // The state, read every frame.
    std::function<bool()> isOn;
    eng::Ref<eng::Text> caption;
    eng::Ref<eng::Image> face;
    std::string onText, offText;
    eng::Color onColor, offColor;

    void remapRefs(eng::RefRemap& r) override {
        r(caption);
        r(face);
    }

protected:
    void onEnable() override { show(); }
    void update() override { show(); }

private:
    void show();
};

}  // namespace scenes
