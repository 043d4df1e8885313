// The "Prefab/Rating" template: the rating popup with its message and its rate and close buttons.
#pragma once

#include <memory>

namespace eng {
class GameObject;
class Resources;
}  // namespace eng

namespace scenes {

std::unique_ptr<eng::GameObject> makeRatingTemplate();
void registerRatingTemplate(eng::Resources& resources);

}  // namespace scenes
