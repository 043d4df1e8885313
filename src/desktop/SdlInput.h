// Mouse and keyboard from SDL into the engine's input queue: the left button is the finger.
#pragma once

#include <SDL.h>

#include "desktop/PointerBridge.h"
#include "desktop/ReferenceCanvas.h"
#include "engine/Input.h"
#include "engine/Key.h"

namespace desk {

class SdlInput {
public:
    // Queues what the event means for the engine. pixelRatio turns window coordinates into drawable pixels.
    void handle(const SDL_Event& event, eng::Input& input, const ReferenceCanvas& canvas, eng::Vec2 pixelRatio);
    void release(eng::Input& input) { pointer_.release(input); }

    static eng::Key keyOf(SDL_Keycode code);

private:
    PointerBridge pointer_;
};

}  // namespace desk
