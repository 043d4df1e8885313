// The customer templates of the gameplay scenes: a person with an animator, a voice and an order bubble.
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Prefab.h"

namespace eng {
class GameObject;
class Resources;
}  // namespace eng

namespace scenes {

inline constexpr int kCustomerTemplates = 9;

// The customers' voices; template n says hello with kCustomerHellos[n % 3].
inline constexpr std::string_view kCustomerFootsteps = "Sound/Customer/footsteps";
inline constexpr std::array<std::string_view, 3> kCustomerHellos{"Sound/Customer/hello1", "Sound/Customer/hello2",
                                                                 "Sound/Customer/hello3"};
inline constexpr std::string_view kCustomerEat = "Sound/Customer/eat";
inline constexpr std::string_view kCustomerDrink = "Sound/Customer/drink";
inline constexpr std::array<std::string_view, 2> kCustomerAngry{"Sound/Customer/angry1", "Sound/Customer/angry2"};

// Customer template 1 to kCustomerTemplates; templates 1, 2, 4, 8 and 9 walk in with footsteps.
std::unique_ptr<eng::GameObject> makeCustomerTemplate(int number);
// All of them in order, for the level controller's Player list.
std::vector<eng::Prefab> customerTemplates();
// Registers them as "Prefab/Customer1" to "Prefab/Customer9", where the gameplay scenes find them.
void registerCustomerTemplates(eng::Resources& resources);

}  // namespace scenes
