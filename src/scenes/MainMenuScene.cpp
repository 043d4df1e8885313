// The main menu (build index 1): Play, the review prompt, the developer buttons and the menu's start step.
#include "core/BackgroudMusic.h"
#include "core/MenuController.h"
#include "core/MyReviewHider.h"
#include "core/MyReviewLink.h"
#include "core/SetData.h"
#include "core/myReview.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "scenes/CrossPromoTemplate.h"
#include "scenes/ObjectSwitch.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SettingsPopupTemplate.h"
#include "scenes/Ui.h"

namespace scenes {

void buildMainMenuScene(eng::Scene& scene) {
    eng::GameObject* canvas = ui::canvas(scene);

    eng::GameObject* manager = scene.createRoot("MenuManager");
    auto* setData = manager->addComponent<SetData>();
    setData->Canvas = canvas;
    auto* menu = manager->addComponent<MenuController>();
    manager->addComponent<myReview>();

    // The menu's music: no track of the kitchens' table matches this scene, so it keeps the menus' tune.
    eng::GameObject* music = scene.createRoot("BackgroudMusic");
    auto* source = music->addComponent<eng::AudioSource>();
    source->setLoop(true);
    source->setClip(eng::Engine::get().resources().clip(BackgroudMusic::kMenuTrack));
    music->addComponent<BackgroudMusic>()->audioSouce = source;

    ui::image(canvas, "Background", "MainMenu/background", {0, 0}, {1920, 1080}, {0.98f, 0.86f, 0.62f, 1});
    ui::image(canvas, "Logo", "MainMenu/logo", {0, 250}, {900, 320}, {1, 0.55f, 0.25f, 1});
    ui::text(canvas, "Title", "Skilloro", 120, {0, 250}, {900, 200}, ui::kPaper);

    ui::button(canvas, "btnPlay", "MainMenu/btn-play", "Play", {0, -90}, {460, 160}, setData, "StartGame");

    // The review prompt: the button shows the link, which opens the store page once.
    eng::Button* review = ui::button(canvas, "btnReview", "MainMenu/btn-review", "Rate us", {-740, -440},
                                     {320, 110});
    eng::GameObject* link = canvas->createChild("ReviewLink");
    link->setActive(false);
    link->addComponent<MyReviewLink>()->reviewBut = review->gameObject();
    auto* showLink = review->gameObject()->addComponent<ObjectSwitch>();
    showLink->show.push_back(link);
    review->onClick.bind(showLink, "Switch");
    auto* hider = canvas->addComponent<MyReviewHider>();
    hider->reviewBut = review->gameObject();
    hider->reviewLink = link;

    // Developer buttons.
    eng::GameObject* dev = ui::image(canvas, "Developer", "MainMenu/panel", {720, -340}, {400, 300},
                                     {0.2f, 0.18f, 0.25f, 0.85f})
                               ->gameObject();
    ui::text(dev, "Title", "Developer", 32, {0, 115}, {380, 50}, ui::kPaper);
    ui::button(dev, "btnResetUpgrade", "MainMenu/btn-small", "Reset Upgrade", {0, 45}, {340, 70}, setData,
               "resetUpgrade");
    ui::button(dev, "btnResetGame", "MainMenu/btn-small", "Reset Game", {0, -35}, {340, 70}, setData, "ResetGame");
    eng::Button* unlock = ui::button(dev, "btnUnlockAll", "MainMenu/btn-small", "Unlock All Level", {0, -115},
                                     {340, 70}, menu, "ClickUnlock");
    menu->nameBtnUnlockAll = ui::captionOf(unlock);

    // The settings popup, opened by the button in the top right corner, and the cross-promotion corner.
    eng::GameObject* settings = canvas->addChild(makeSettingsPopupTemplate());
    eng::Button* openSettings =
        ui::button(canvas, "btnSetting", "MainMenu/btn-setting", "Settings", {780, 460}, {280, 100});
    auto* showSettings = openSettings->gameObject()->addComponent<ObjectSwitch>();
    showSettings->show.push_back(settings);
    openSettings->onClick.bind(showSettings, "Switch");
    canvas->addChild(makeCrossPromoTemplate());

    // The new-version popup, shown by the version check's hook.
    eng::GameObject* popup = ui::image(canvas, "NewVersionPopup", "Popup/panel", {0, 0}, {900, 560},
                                       {1, 0.97f, 0.9f, 1})
                                 ->gameObject();
    popup->setActive(false);
    ui::text(popup, "Message", "A new version of the game is ready.", 48, {0, 110}, {820, 200});
    ui::button(popup, "btnUpdate", "Popup/btn-green", "Update", {-190, -170}, {300, 110}, menu,
               "openNewVersionFromAppStore");
    eng::Button* cancel = ui::button(popup, "btnCancel", "Popup/btn-red", "Later", {190, -170}, {300, 110}, menu,
                                     "cancelButton");
    auto* close = cancel->gameObject()->addComponent<ObjectSwitch>();
    close->hide.push_back(popup);
    cancel->onClick.bind(close, "Switch");
    ui::modal(popup);

    // The settings popup is drawn last, over everything it must keep from clicks.
    settings->setAsLastSibling();
    ui::popupsOverControls(canvas);
}

}  // namespace scenes
