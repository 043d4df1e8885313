// The running video panel: counts down on real time, shows the seconds left, then closes and reports.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"
#include "engine/Text.h"

namespace desk {

class VideoPanel : public eng::Behaviour<VideoPanel> {
public:
    float secondsLeft = 0;
    std::function<void()> done;
    eng::Ref<eng::Text> countdown;
    void remapRefs(eng::RefRemap& r) override { r(countdown); }

protected:
    void update() override;
};

}  // namespace desk
