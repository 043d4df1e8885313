// The two world maps (build indices 2 and 11): the level list, the top bar, the map music and the reward popups.
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "map/BuyHeart.h"
#include "map/FreeCoinGem.h"
#include "map/LoadData.h"
#include "map/MapController.h"
#include "map/TopBarMap.h"
#include "map/WatchAd.h"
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
    auto* map_ = controller->addComponent<MapController>();
    map_->audioMap = controller->addComponent<eng::AudioSource>();
    map_->audioMap->setLoop(true);
    map_->audioWave = controller->addComponent<eng::AudioSource>();
    map_->audioWave->setLoop(true);

    // The free-reward popups: the ads service pays rewards through the objects of these names.
    auto popup = [&](const char* name) {
        eng::GameObject* p = ui::image(canvas, name, "Popup/panel", {0, 0}, {900, 600}, {1, 0.97f, 0.9f, 1})->gameObject();
        p->setActive(false);
        return p;
    };
    auto rewardShown = [&](eng::GameObject* p) {
        eng::GameObject* r = ui::image(p, "RewardPopUp", "Popup/reward", {0, 0}, {700, 420})->gameObject();
        r->setActive(false);
        return r;
    };
    eng::GameObject* watchAd = popup("WatchAd");
    auto* gem = watchAd->addComponent<WatchAd>();
    gem->ReWardPopUp = rewardShown(watchAd);
    gem->WatchAdsPopup = ui::button(watchAd, "btnWatch", "Popup/btn-green", "Watch", {0, -200}, {320, 110}, gem, "WatchVideo");

    eng::GameObject* free = popup("FreeCoinGem");
    auto* freeGift = free->addComponent<FreeCoinGem>();
    freeGift->reWardPopUp = rewardShown(free);
    freeGift->watchVideoCoinButton =
        ui::button(free, "btnCoins", "Popup/btn-green", "100 coins", {-190, -200}, {320, 110}, freeGift, "watchVideoButton");
    freeGift->watchVideoGemButon =
        ui::button(free, "btnGem", "Popup/btn-green", "1 gem", {190, -200}, {320, 110}, freeGift, "watchVideoButton");

    eng::GameObject* heart = popup("BuyHeart");
    auto* buyHeart = heart->addComponent<BuyHeart>();
    buyHeart->RewardHeartPopUp = rewardShown(heart);
    buyHeart->watchVideoForHeart =
        ui::button(heart, "btnWatch", "Popup/btn-green", "Watch", {0, -200}, {320, 110}, buyHeart, "watchAndPlay");
}

}  // namespace scenes
