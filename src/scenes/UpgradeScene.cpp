// The upgrade scenes of restaurants 1 to 7: the upgrade tiles and the way back to the map.
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "scenes/SceneBuilders.h"

namespace scenes {

void buildUpgradeScene(eng::Scene& scene, int restaurant) {
    (void)restaurant;
    eng::GameObject* canvas = scene.createRoot("Canvas");
    canvas->transform().size = {1920, 1080};
}

}  // namespace scenes
