// The start-up scene (build index 0): the content download that then opens the main menu.
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "scenes/SceneBuilders.h"

namespace scenes {

void buildStartUpScene(eng::Scene& scene) {
    eng::GameObject* canvas = scene.createRoot("Canvas");
    canvas->transform().size = {1920, 1080};
}

}  // namespace scenes
