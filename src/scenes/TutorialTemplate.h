// The restaurant-1 kitchen tutorial template "Prefab/Tutorial/Tutorial": its 26 step panels and the hand.
#pragma once

#include <memory>

namespace eng {
class GameObject;
class Resources;
}  // namespace eng

namespace scenes {

std::unique_ptr<eng::GameObject> makeTutorialTemplate();
void registerTutorialTemplate(eng::Resources& resources);

}  // namespace scenes
