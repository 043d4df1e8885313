// The rewarded-video service object ("Prefab/AdsC"). Only the start-up scene (build index 0) should hold one:
// it survives scene loads, a copy in another scene removes itself.
#pragma once

#include <memory>

namespace eng {
class GameObject;
class Resources;
}  // namespace eng

namespace scenes {

std::unique_ptr<eng::GameObject> makeAdsCTemplate();
void registerAdsCTemplate(eng::Resources& resources);

}  // namespace scenes
