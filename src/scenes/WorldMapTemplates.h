// The world map's object templates: "Prefab/ImageLevel" (a level button's background) and "Prefab/CommingSoon".
#pragma once

#include <memory>

namespace eng {
class GameObject;
class Resources;
}  // namespace eng

namespace scenes {

std::unique_ptr<eng::GameObject> makeImageLevelTemplate();
std::unique_ptr<eng::GameObject> makeCommingSoonTemplate();
void registerWorldMapTemplates(eng::Resources& resources);

}  // namespace scenes
