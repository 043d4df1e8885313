// The "Loading" overlay template: a full-screen cover whose child "Animlogo" carries the loading animation.
#pragma once

#include <memory>

namespace eng {
class GameObject;
class Resources;
}  // namespace eng

namespace scenes {

std::unique_ptr<eng::GameObject> makeLoadingTemplate();
void registerLoadingTemplate(eng::Resources& resources);

}  // namespace scenes
