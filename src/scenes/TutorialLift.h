// Lifts one element of the level above the tutorial panel that holds this component, while that panel shows.
#pragma once

#include <string>

#include "engine/Canvas.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"

namespace scenes {

// The element gets a nested canvas that sorts over the panel's shade, so it is drawn bright and takes taps
// while everything else behind the panel is dimmed and blocked. Panels are built before the level they are
// shown in exists, so the element is found by its path when the panel shows, or as soon as it shows after.
class TutorialLift : public eng::Behaviour<TutorialLift> {
public:
    static constexpr int kOrder = 10;  // over the level canvas's own order 0
    static constexpr eng::Vec2 kRingMargin{40, 40};

    std::string path;                  // of a shown object, from the scene's roots ("Canvas/GameController/...")
    eng::Ref<eng::GameObject> pointer;  // placed on the element when the panel shows; may be empty

    // The lifted element while the panel shows, else nullptr.
    eng::GameObject* target() const { return target_.get(); }

    void remapRefs(eng::RefRemap& r) override { r(pointer); }

protected:
    void onEnable() override;
    void update() override;
    void onDisable() override;

private:
    bool lift();  // false while nothing is shown at the path

    eng::Ref<eng::GameObject> target_;
};

}  // namespace scenes
