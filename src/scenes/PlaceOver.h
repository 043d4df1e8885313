// Keeps an object over a shown object of the scene, found by its path, while the object is shown.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace scenes {

// A tutorial's copy of a control stands where the control itself is, wherever the player scrolled it to.
class PlaceOver : public eng::Behaviour<PlaceOver> {
public:
    std::string path;       // of the shown object, from the scene's roots
    eng::Vec2 offset{0, 0};  // from that object's centre, in its canvas's units

protected:
    void onEnable() override { place(); }
    void update() override { place(); }

private:
    void place();

    eng::Ref<eng::GameObject> target_;  // the object found by `path`, looked up again once it is gone
};

}  // namespace scenes
