// Shows and hides objects from a button, as scene data does for panels and popups.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"

namespace scenes {

class ObjectSwitch : public eng::Behaviour<ObjectSwitch> {
public:
    std::vector<eng::Ref<eng::GameObject>> show;
    std::vector<eng::Ref<eng::GameObject>> hide;

    // Hides the `hide` objects, then shows the `show` objects.
    void Switch();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override {
        r(show);
        r(hide);
    }
};

}  // namespace scenes
