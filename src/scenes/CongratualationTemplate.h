// The restaurant-completion popups "Prefab/Congratualation" and "Prefab/Congratualation2" to "6".
#pragma once

#include <memory>

namespace eng {
class GameObject;
class Resources;
}  // namespace eng

namespace scenes {

// The popup of restaurant 1 to 6 completed (levels 30, 70, 120, 160, 200, 240).
std::unique_ptr<eng::GameObject> makeCongratualationTemplate(int restaurant);
void registerCongratualationTemplates(eng::Resources& resources);

}  // namespace scenes
