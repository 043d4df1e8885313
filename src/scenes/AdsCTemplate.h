// The rewarded-video service object ("Prefab/AdsC"). Only the start-up scene (build index 0) should hold one:
// it survives scene loads, a copy in another scene removes itself.
#pragma once

namespace eng {
class Resources;
}

namespace scenes {

void registerAdsCTemplate(eng::Resources& resources);

}  // namespace scenes
