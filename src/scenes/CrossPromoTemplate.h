// The cross-promotion corner of a menu: the run counter `showCrossPromo` on an object "CrossPromo", and below it
// the hidden panel "CrossPromotePanel" with `MyCrossPromote`, its three store buttons and a close button.
//
// Put it under the menu's canvas; the counter counts one run each time the scene holding it is loaded.
#pragma once

#include <memory>

namespace eng {
class GameObject;
}

namespace scenes {

// Laid out for the 1920x1080 canvas, centred.
std::unique_ptr<eng::GameObject> makeCrossPromoTemplate();

}  // namespace scenes
