// The 1920x1080 reference canvas fitted into the window: one scale for both axes, centred, with bars.
#pragma once

#include "engine/Math.h"

namespace desk {

class ReferenceCanvas {
public:
    static constexpr float kWidth = 1920;
    static constexpr float kHeight = 1080;

    // Window size in pixels; a zero or negative size counts as one pixel.
    ReferenceCanvas(int windowWidth, int windowHeight, float width = kWidth, float height = kHeight);

    // Window pixels per canvas unit.
    float scale() const { return scale_; }
    // The part of the window the canvas covers, in window pixels; the rest is letterbox.
    eng::Rect viewport() const { return viewport_; }

    // Canvas units (origin top left, y down) to window pixels and back.
    eng::Vec2 toWindow(eng::Vec2 canvas) const;
    eng::Vec2 toCanvas(eng::Vec2 window) const;
    bool inside(eng::Vec2 window) const { return viewport_.contains(window); }
    // The engine's screen units have their origin at the lower left and y up.
    eng::Vec2 toEngineScreen(eng::Vec2 window) const;
    eng::Vec2 fromEngineScreen(eng::Vec2 screen) const { return toWindow({screen.x, height_ - screen.y}); }

    float width() const { return width_; }
    float height() const { return height_; }

private:
    float width_, height_;
    float scale_;
    eng::Rect viewport_;
};

}  // namespace desk
