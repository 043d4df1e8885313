// The kitchen's smoke templates: "cookingSmoke" over food on a pan, "burnSmoke" over burnt food.
#pragma once

#include <memory>

namespace eng {
class GameObject;
class Resources;
}  // namespace eng

namespace scenes {

std::unique_ptr<eng::GameObject> makeCookingSmokeTemplate();
std::unique_ptr<eng::GameObject> makeBurnSmokeTemplate();
void registerStationTemplates(eng::Resources& resources);

}  // namespace scenes
