// The two world maps (build indices 2 and 11): the level list, the top bar, the map music and the reward popups.
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "map/LoadData.h"
#include "map/TopBarMap.h"
#include "scenes/SceneBuilders.h"
#include "scenes/Ui.h"

namespace scenes {

void buildWorldMapScene(eng::Scene& scene, int map) {
    eng::GameObject* canvas = ui::canvas(scene);
    ui::image(canvas, "Background", map == 1 ? "MapScreen/map1" : "Downloaded Map2/map2", {0, 0}, {1920, 1080},
              map == 1 ? eng::Color{0.62f, 0.84f, 0.55f, 1} : eng::Color{0.55f, 0.75f, 0.9f, 1});
    ui::text(canvas, "Title", map == 1 ? "World 1" : "World 2", 72, {0, 300}, {800, 120});

    canvas->createChild("LevelList")->addComponent<LoadData>();
    eng::GameObject* bar = ui::image(canvas, "TopBar", "MapScreen/top-bar", {0, 480}, {1920, 120},
                                     {0.25f, 0.2f, 0.3f, 0.9f})
                               ->gameObject();
    bar->addComponent<TopBarMap>();

    // The map's music and its ambience.
    eng::GameObject* controller = scene.createRoot("MapController");
    auto* audioMap = controller->addComponent<eng::AudioSource>();
    audioMap->setLoop(true);
    controller->addComponent<eng::AudioSource>()->setLoop(true);

    // The ads service pays rewards through the popups of these names.
    for (const char* popup : {"WatchAd", "FreeCoinGem", "BuyHeart"})
        ui::image(canvas, popup, "Popup/panel", {0, 0}, {900, 600})->gameObject()->setActive(false);
}

}  // namespace scenes
