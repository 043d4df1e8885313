// The start-up scene (build index 0): the content download that opens the main menu, and the objects kept
// across every later scene (the sound-effect player and the rewarded-video service), whose templates the scene
// table registers first.
#include "core/ContentDownloader.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SoundManagerTemplate.h"
#include "scenes/Ui.h"

namespace scenes {

void buildStartUpScene(eng::Scene& scene) {
    // The player first, so that both volumes are set before any music starts.
    scene.addRoot(makeSoundManagerTemplate());
    eng::Resources& resources = eng::Engine::get().resources();
    resources.instantiate("Prefab/AdsC");

    eng::GameObject* canvas = ui::canvas(scene);
    ui::image(canvas, "Background", "Splash/background", {0, 0}, {1920, 1080}, {1, 0.55f, 0.25f, 1});
    ui::text(canvas, "Title", "Skilloro", 140, {0, 120}, {1200, 220}, ui::kPaper);
    eng::Text* caption = ui::text(canvas, "loadingTxt", "Loading...", 56, {0, -260}, {800, 100}, ui::kPaper);
    caption->setAlpha(0);
    if (eng::GameObject* download = resources.instantiate("Prefab/ContentDownloader", canvas))
        download->getComponent<ContentDownloader>()->loadingTxt = caption;
}

}  // namespace scenes
