// The mouse as the finger: window pixels of button presses and moves become the engine's pointer events.
#pragma once

#include "desktop/ReferenceCanvas.h"
#include "engine/Input.h"

namespace desk {

class PointerBridge {
public:
    // Positions are in the window's drawable pixels.
    void down(eng::Input& input, const ReferenceCanvas& canvas, eng::Vec2 windowPixel);
    // Ignored unless the button is held: a finger only moves while it touches.
    void move(eng::Input& input, const ReferenceCanvas& canvas, eng::Vec2 windowPixel);
    void up(eng::Input& input, const ReferenceCanvas& canvas, eng::Vec2 windowPixel);
    // Lets go where the pointer last was (the window lost the mouse), so no press or drag stays stuck.
    void release(eng::Input& input);
    bool held() const { return held_; }

private:
    bool held_ = false;
    eng::Vec2 last_;
};

}  // namespace desk
