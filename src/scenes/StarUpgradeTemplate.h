// The star effect template "Prefab/starUpgrade", shared by the upgrade screens, the map, the reveals and badges.
#pragma once

#include <memory>

namespace eng {
class GameObject;
class Resources;
}  // namespace eng

namespace scenes {

std::unique_ptr<eng::GameObject> makeStarUpgradeTemplate();
void registerStarUpgradeTemplate(eng::Resources& resources);

}  // namespace scenes
