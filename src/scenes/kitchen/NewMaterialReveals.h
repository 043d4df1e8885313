// Puts the restaurant's new-ingredient reveal on a station button.
#pragma once

namespace eng {
class GameObject;
}

namespace scenes {

// Adds the reveal class of `restaurant` to `button`, which must carry that restaurant's station controller.
void addNewMaterialReveal(eng::GameObject* button, int restaurant);

}  // namespace scenes
