// The upgrade scenes of restaurants 1 to 7: the upgrade board, the scene's music and the way back to the map.
#include <string>

#include "core/BackgroudMusic.h"
#include "core/UpgradeManage.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "scenes/SceneBuilders.h"
#include "scenes/Ui.h"

namespace scenes {

void buildUpgradeScene(eng::Scene& scene, int restaurant) {
    eng::GameObject* canvas = ui::canvas(scene);
    ui::image(canvas, "Background", "Upgrade/background", {0, 0}, {1920, 1080}, {0.78f, 0.88f, 0.95f, 1});
    ui::text(canvas, "Title", "Restaurant " + std::to_string(restaurant) + " upgrades", 72, {0, 440}, {1400, 120});
    ui::image(canvas, "Board", "Upgrade/board", {0, -40}, {1500, 760}, {1, 0.97f, 0.9f, 1});

    // Its back button overlays the whole canvas, so the controller sits under it.
    eng::GameObject* controller = canvas->createChild("UpgradeManage");
    auto* manage = controller->addComponent<UpgradeManage>();
    auto* music = controller->addComponent<eng::AudioSource>();
    music->setLoop(true);
    music->setClip(eng::Engine::get().resources().clip("Music/myMusic/R0_music_Menus"));
    manage->audio = music;
    controller->addComponent<BackgroudMusic>()->audioSouce = music;
    ui::button(canvas, "btnBack", "Upgrade/btn-back", "Back", {-820, 440}, {200, 110}, manage, "BackMap");
}

}  // namespace scenes
