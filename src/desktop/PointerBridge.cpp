// Press, move and release queued in engine screen units.
#include "desktop/PointerBridge.h"

namespace desk {

// Lets one press through at a time: held_ opens with a down, lets moves pass and closes with an up
// or a release, so a second down queues nothing. Each queued position is also kept in last_,
// because release() gets none of its own.
void PointerBridge::down(eng::Input& input, const ReferenceCanvas& canvas, eng::Vec2 windowPixel) {
    if (held_) return;
    held_ = true;
    last_ = canvas.toEngineScreen(windowPixel);
    input.queuePointerDown(last_);
}

void PointerBridge::move(eng::Input& input, const ReferenceCanvas& canvas, eng::Vec2 windowPixel) {
    if (!held_) return;
    last_ = canvas.toEngineScreen(windowPixel);
    input.queuePointerMove(last_);
}

// A button-up that arrives after release() stops here, so the engine gets one up for each down.
void PointerBridge::up(eng::Input& input, const ReferenceCanvas& canvas, eng::Vec2 windowPixel) {
    if (!held_) return;
    held_ = false;
    last_ = canvas.toEngineScreen(windowPixel);
    input.queuePointerUp(last_);
}

void PointerBridge::release(eng::Input& input) {
    if (!held_) return;
    held_ = false;
    input.queuePointerUp(last_);
}

}  // namespace desk
