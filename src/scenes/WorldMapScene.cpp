// The two world maps (build indices 2 and 11): the level list, the top bar and the free-reward popups.
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "scenes/SceneBuilders.h"

namespace scenes {

void buildWorldMapScene(eng::Scene& scene, int map) {
    (void)map;
    eng::GameObject* canvas = scene.createRoot("Canvas");
    canvas->transform().size = {1920, 1080};
    // The ads service pays rewards through the popups of these names.
    for (const char* popup : {"WatchAd", "FreeCoinGem", "BuyHeart"}) canvas->createChild(popup)->setActive(false);
}

}  // namespace scenes
