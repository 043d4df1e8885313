// The level HUD and popups. Result screens and offers are full-screen panels, so they block the kitchen's taps.
#include "scenes/LevelHud.h"

#include <string>

#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "hud/GameLost.h"
#include "hud/GameWin.h"
#include "hud/GoalPopup.h"
#include "hud/NeedBuyCus.h"
#include "hud/PauseGameControll.h"
#include "hud/TopBar.h"
#include "level/CoinsEffect.h"
#include "level/GameManage.h"
#include "scenes/BoostBadges.h"
#include "scenes/CounterTemplate.h"
#include "scenes/LevelPalette.h"
#include "scenes/LostHeartPopup.h"
#include "scenes/Ui.h"

namespace scenes {

namespace {

using eng::GameObject;
using eng::Vec2;

using namespace palette;

eng::Text* label(GameObject* parent, std::string name, Vec2 at) {
    return ui::text(parent, std::move(name), {}, 36, at, {200, 60}, ui::kPaper);
}

// A button in one colour, bound to one operation of a component.
GameObject* button(GameObject* parent, std::string name, Vec2 at, Vec2 size, eng::Component* target,
                   std::string method, eng::Color color = kGo) {
    eng::Button* b = ui::button(parent, std::move(name), {}, {}, at, size, target, std::move(method));
    b->gameObject()->getComponent<eng::Image>()->color = color;
    return b->gameObject();
}

// A popup panel that fills the screen and starts hidden.
GameObject* panel(GameObject* parent, std::string name) {
    return ui::hidden(ui::image(parent, std::move(name), {}, {}, {1920, 1080}, kShade)->gameObject());
}

// A progress bar: its dark back, then the fill the top bar drains or fills.
eng::Image* progressBar(GameObject* parent, std::string name, Vec2 at, Vec2 size, eng::Color fill) {
    ui::image(parent, name + "Back", {}, at, {size.x + 8, size.y + 8}, kBarBack);
    return ui::image(parent, std::move(name), {}, at, size, fill);
}

eng::Image* star(GameObject* parent, std::string name, Vec2 at) {
    return ui::drawn(ui::image(parent, std::move(name), {}, at, {34, 34}), "StarEmpty");
}

void buildTopBar(GameManage& m, GameObject* parent) {
    GameObject* barObject = ui::node(parent, "TopBar", {0, 490}, {1920, 100});
    ui::image(barObject, "Panel", {}, {}, {1920, 100}, kTopBar);
    auto* bar = barObject->addComponent<TopBar>();
    bar->txtCoins = label(barObject, "txtCoins", {-600, 15});
    bar->imgCoin = progressBar(barObject, "imgCoin", {-600, -25}, {300, 20}, {1.0f, 0.78f, 0.20f, 1});
    bar->imgStar1 = star(barObject, "imgStar1", {-690, -25});
    bar->imgStar2 = star(barObject, "imgStar2", {-645, -25});
    bar->imgStar3 = star(barObject, "imgStar3", {-450, -25});
    bar->IconCus = ui::node(barObject, "IconCus", {0, 0}, {300, 100});
    bar->txtCUS_NUM = label(bar->IconCus.get(), "txtCUS_NUM", {0, 15});
    bar->imgNumberCustomer =
        progressBar(bar->IconCus.get(), "imgNumberCustomer", {0, -25}, {260, 20}, {0.40f, 0.80f, 0.40f, 1});
    bar->IconTimer = ui::node(barObject, "IconTimer", {300, 0}, {300, 100});
    bar->txtTimer = label(bar->IconTimer.get(), "txtTimer", {0, 15});
    bar->imgTimeProccess =
        progressBar(bar->IconTimer.get(), "imgTimeProccess", {0, -25}, {260, 20}, {0.35f, 0.65f, 0.95f, 1});
    bar->pasueButton = button(barObject, "btnPause", {880, 0}, {90, 90}, &m, "PauseGame");
    ui::drawn(bar->pasueButton->getComponent<eng::Image>(), "Icon/pause");
    bar->goldPopup = m.goldPopup;
    bar->misson = m._gameMission;
    // Collected coins fly to the top bar.
    for (auto& pile : m.coins)
        if (auto* coins = pile->getComponent<CoinsEffect>()) coins->Topbar = barObject;
}

void buildPause(GameManage& m, GameObject* parent) {
    m.popupPause = panel(parent, "PopupPause");
    auto* pause = m.popupPause->addComponent<PauseGameControll>();
    GameObject* sound = button(m.popupPause.get(), "ButtonSound", {-150, 0}, {120, 120}, &m, "toggleMusic");
    ui::drawn(sound->getComponent<eng::Image>(), "Icon/sound");
    button(m.popupPause.get(), "btnContinue", {150, 0}, {240, 100}, pause, "ContinusGame");
}

void buildOffer(GameManage& m, GameObject* offer, const char* buyMethod) {
    auto* n = offer->addComponent<NeedBuyCus>();
    n->GameLost = m._gameLose;
    n->txtSpoon = label(offer, "txtSpoon", {0, 60});
    button(offer, "btnBuy", {150, -200}, {240, 100}, &m, buyMethod);
    button(offer, "btnClose", {-150, -200}, {240, 100}, n, "Quit", kStop);
}

}  // namespace

void buildLevelHud(GameManage& m, GameObject* level) {
    m.goldPopup = ui::image(level, "GoalPopup", {}, {}, {900, 600}, kPopup)->gameObject();
    m.goldPopup->addComponent<GoalPopup>();

    m._gameMission = panel(level, "MissionPanel");
    m._textMissionDone = ui::text(level, "MissionDone", {}, 32, {820, 380}, {60, 60}, ui::kPaper);
    buildTopBar(m, level);
    buildBoostBadges(level);
    addCupCakeButton(level, {-880, -340, 0});
    buildPause(m, level);

    m._gameLose = panel(level, "GameLost");
    m._gameLose->addComponent<GameLost>();
    m._CusBuy = panel(level, "NeedBuyCus");
    buildOffer(m, m._CusBuy.get(), "NeedCusbuy");
    m._CusBuyTime = panel(level, "NeedBuyTime");
    buildOffer(m, m._CusBuyTime.get(), "NeedTimeBuy");

    m._gameWin = panel(level, "GameWin");
    auto* won = m._gameWin->addComponent<GameWin>();
    m._gameWin->addComponent<eng::AudioSource>();
    won->btnGreat = button(m._gameWin.get(), "btnGreat", {0, -300}, {300, 110}, &m, "GameWin");
    buildLostHeartPopup(level);
}

}  // namespace scenes
