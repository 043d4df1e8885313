// Mouse and keyboard from SDL into the engine's input queue: the left button is the finger.
#pragma once

#include <SDL.h>

#include "desktop/ReferenceCanvas.h"
#include "engine/Input.h"
#include "engine/Key.h"

namespace desk {

class SdlInput {
public:
    // Queues what the event means for the engine. pixelRatio turns window coordinates into drawable pixels.
    void handle(const SDL_Event& event, eng::Input& input, const ReferenceCanvas& canvas, eng::Vec2 pixelRatio);
    // Lets go of a held pointer (the window lost the mouse), so no drag stays stuck.
    void release(eng::Input& input);

    static eng::Key keyOf(SDL_Keycode code);

private:
    bool held_ = false;
    eng::Vec2 last_;
};

}  // namespace desk
