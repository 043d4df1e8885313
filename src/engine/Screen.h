// The screen the engine works in: the 1920x1080 reference canvas, origin at the lower-left, y up.
#pragma once

#include "engine/Math.h"

namespace eng {

// Front ends scale and letterbox this area into their window and hand pointer positions over in its units,
// so one screen unit is one canvas unit of a screen canvas.
struct Screen {
    static constexpr float width = 1920;
    static constexpr float height = 1080;
    static constexpr Vec2 size() { return {width, height}; }
    static constexpr Vec2 center() { return {width / 2, height / 2}; }
};

}  // namespace eng
