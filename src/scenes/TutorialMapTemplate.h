// The map tutorial template "Prefab/Tutorial/TutorialMap": its ten step panels and their controls.
#pragma once

#include <memory>

namespace eng {
class GameObject;
class Resources;
}  // namespace eng

namespace scenes {

std::unique_ptr<eng::GameObject> makeTutorialMapTemplate();
void registerTutorialMapTemplate(eng::Resources& resources);

}  // namespace scenes
