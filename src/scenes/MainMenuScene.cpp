// The main menu (build index 1): Play, the developer buttons and the menu's start step.
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "scenes/SceneBuilders.h"

namespace scenes {

void buildMainMenuScene(eng::Scene& scene) {
    eng::GameObject* canvas = scene.createRoot("Canvas");
    canvas->transform().size = {1920, 1080};
}

}  // namespace scenes
