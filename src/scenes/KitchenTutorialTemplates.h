// The kitchen tutorial overlays of restaurants 2 to 7, registered by their resource paths.
#pragma once

#include <memory>

namespace eng {
class GameObject;
class Resources;
}  // namespace eng

namespace scenes {

// The overlay of restaurant 2 to 7 ("Prefab/Tutorial/TutorialRes2" to "7"): its tutorial class with a star to
// copy onto pans and one step panel per step, each a shade that lets through only what the step points at.
std::unique_ptr<eng::GameObject> makeKitchenTutorialTemplate(int restaurant);
void registerKitchenTutorialTemplates(eng::Resources& resources);

}  // namespace scenes
