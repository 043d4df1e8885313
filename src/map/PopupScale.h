// The map popups' opening and closing: a 0.2 s scale on real time, so that they also move while a level is paused.
#pragma once

namespace eng {
class GameObject;
}

namespace PopupScale {

// Grows the popup to scale 1 with a back-out ease, from whatever scale it has.
void open(eng::GameObject* popup);
// Shrinks it to scale 0 with a back-in ease and hides it at the end, whatever happens to it meanwhile; a modal
// popup ignores its buttons from now on until it is shown again.
void close(eng::GameObject* popup);

}  // namespace PopupScale
