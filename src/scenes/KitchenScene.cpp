// The kitchens of restaurants 1 to 7: the level controller with its kitchen, the canvas and the scene's music.
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "scenes/SceneBuilders.h"

namespace scenes {

void buildKitchenScene(eng::Scene& scene, int restaurant) {
    (void)restaurant;
    // The loading overlay hides the level controller's first ten children, so they hold only the kitchen;
    // result screens and popups come after them.
    eng::GameObject* level = scene.createRoot("GameController");
    level->setTag("GameController");
    for (const char* part : {"Background", "Counter", "Customers", "Pans", "Plates", "Drinks", "Sides", "Supplies",
                             "Bin", "Effects"})
        level->createChild(part);

    eng::GameObject* canvas = scene.createRoot("Canvas");
    canvas->transform().size = {1920, 1080};
    canvas->createChild("Firework");

    scene.createRoot("BackgroudMusic");
}

}  // namespace scenes
