// The customer templates of the gameplay scenes: a person with an animator, a voice and an order bubble.
#pragma once

#include <memory>
#include <vector>

#include "engine/Prefab.h"

namespace eng {
class GameObject;
class Resources;
}  // namespace eng

namespace scenes {

inline constexpr int kCustomerTemplates = 9;

// Customer template 1 to kCustomerTemplates; templates 1, 2, 4, 8 and 9 walk in with footsteps.
std::unique_ptr<eng::GameObject> makeCustomerTemplate(int number);
// All of them in order, for the level controller's Player list.
std::vector<eng::Prefab> customerTemplates();
// Registers them as "Prefab/Customer1" to "Prefab/Customer9", where the gameplay scenes find them.
void registerCustomerTemplates(eng::Resources& resources);

}  // namespace scenes
