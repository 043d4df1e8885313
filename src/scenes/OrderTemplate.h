// The order template objects "Order/Food1" to "Downloaded Map2/Order7/Food18" shown in customers' bubbles.
#pragma once

#include <memory>

namespace eng {
class GameObject;
class Resources;
}  // namespace eng

namespace scenes {

// Order template `number` (1 to 18) of a restaurant (1 to 7): one picture per used slot.
std::unique_ptr<eng::GameObject> makeOrderTemplate(int restaurant, int number);
void registerOrderTemplates(eng::Resources& resources);

}  // namespace scenes
