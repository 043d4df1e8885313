// The start-up scene (build index 0): the content download that then opens the main menu.
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "scenes/SceneBuilders.h"
#include "scenes/Ui.h"

namespace scenes {

void buildStartUpScene(eng::Scene& scene) {
    eng::GameObject* canvas = ui::canvas(scene);
    ui::image(canvas, "Background", "Splash/background", {0, 0}, {1920, 1080}, {1, 0.55f, 0.25f, 1});
    ui::text(canvas, "Title", "Skilloro", 140, {0, 120}, {1200, 220}, ui::kPaper);
    ui::text(canvas, "loadingTxt", "Loading...", 56, {0, -260}, {800, 100}, ui::kPaper);
}

}  // namespace scenes
