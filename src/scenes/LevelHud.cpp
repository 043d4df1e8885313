// The level HUD and popups. Result screens, offers and the pause popup are full-screen panels, so they block the
// kitchen's taps; the goal popup is a card in the middle that swallows taps on itself.
#include "scenes/LevelHud.h"

#include <string>

#include "core/GameSetting.h"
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
#include "hud/TryButtonAnimation.h"
#include "level/CoinsEffect.h"
#include "level/GameManage.h"
#include "level/GoalType.h"
#include "scenes/BoostBadges.h"
#include "scenes/CounterTemplate.h"
#include "scenes/LevelPalette.h"
#include "scenes/LostHeartPopup.h"
#include "scenes/PopupTemplate.h"
#include "scenes/TutorialPanel.h"
#include "scenes/Ui.h"

namespace scenes {

namespace {

using eng::GameObject;
using eng::Vec2;

using namespace palette;

// The quieter buttons (the map, the menu, sound, missions): light, so their dark captions and icons read.
constexpr eng::Color kQuiet{0.62f, 0.78f, 0.95f, 1};

eng::Text* label(GameObject* parent, std::string name, Vec2 at, int size = 36, eng::Color color = ui::kPaper) {
    return ui::text(parent, std::move(name), {}, size, at, {260, 64}, color);
}

// A caption on a popup card: dark ink, so it reads on the light card.
eng::Text* caption(GameObject* parent, std::string name, std::string text, Vec2 at, int size = 40) {
    return ui::text(parent, std::move(name), std::move(text), size, at, {700, 70}, ui::kInk);
}

eng::Image* icon(GameObject* parent, std::string name, std::string_view sprite, Vec2 at, Vec2 size = {80, 80}) {
    eng::Image* image = ui::drawn(ui::image(parent, std::move(name), {}, at, size), sprite);
    image->raycastTarget = false;
    return image;
}

// A button in one colour with its caption, bound to one operation of a component.
GameObject* button(GameObject* parent, std::string name, std::string text, Vec2 at, Vec2 size,
                   eng::Component* target, std::string method, eng::Color color = kGo) {
    eng::Button* b = ui::button(parent, std::move(name), {}, std::move(text), at, size, target, std::move(method));
    b->gameObject()->getComponent<eng::Image>()->color = color;
    return b->gameObject();
}

// A modal popup panel that fills the screen, shades the kitchen behind it and starts hidden.
GameObject* panel(GameObject* parent, std::string name) {
    GameObject* popup = ui::image(parent, std::move(name), {}, {}, {1920, 1080}, kShade)->gameObject();
    ui::modal(popup);
    return ui::hidden(popup);
}

// The light card in the middle of a panel, drawn under the panel's contents (which stay the panel's children).
GameObject* card(GameObject* panel, Vec2 size) {
    ui::image(panel, "Card", {}, {}, size, kPopup);
    return panel;
}

// A progress bar: its dark back, then the fill.
eng::Image* progressBar(GameObject* parent, std::string name, Vec2 at, Vec2 size, eng::Color fill) {
    ui::image(parent, name + "Back", {}, at, {size.x + 8, size.y + 8}, kBarBack);
    return ui::image(parent, std::move(name), {}, at, size, fill);
}

eng::Image* star(GameObject* parent, std::string name, Vec2 at) {
    return icon(parent, std::move(name), "StarEmpty", at, {40, 40});
}

void buildGoalPopup(GameManage& m, GameObject* level) {
    // It enters from above, tilted, and swings into the middle.
    GameObject* popup = ui::image(level, "GoalPopup", {}, {0, 900}, {900, 600}, kPopup)->gameObject();
    popup->transform().localEulerAngles = {0, 0, -8};
    m.goldPopup = popup;
    auto* goal = popup->addComponent<GoalPopup>();
    goal->levelText = caption(popup, "levelText", "Level", {0, 220}, 56);
    caption(popup, "Target", "Goal", {0, 130}, 36);
    goal->imgConis = icon(popup, "imgConis", "Icon/coin", {-260, 30}, {110, 110});
    goal->goldText = caption(popup, "goldText", "0", {-110, 30}, 64);
    goal->goldText->transform().size = {160, 90};
    goal->imgPlus = icon(popup, "imgPlus", "Icon/plus", {40, 30}, {60, 60});
    goal->imgIcon = icon(popup, "imgIcon", "Icon/no-angry", {200, 30}, {110, 110});
    // The limit row; a goal without a rule puts its icon in the row's middle.
    GameObject* limit = ui::node(popup, "Limit", {0, -170}, {600, 120});
    goal->imgFinish = icon(limit, "imgFinish", "Icon/people-icon", {-180, 0}, {100, 100});
    goal->finish = caption(limit, "finish", "0", {90, 0}, 56);
    goal->finish->transform().size = {160, 90};
}

void buildTopBar(GameManage& m, GameObject* parent) {
    GameObject* barObject = ui::node(parent, "TopBar", {0, 490}, {1920, 100});
    ui::image(barObject, "Panel", {}, {}, {1920, 100}, kTopBar);
    auto* bar = barObject->addComponent<TopBar>();
    bar->iconCoins = icon(barObject, "iconCoins", "Icon/coin", {-820, 0}, {70, 70});
    bar->txtCoins = label(barObject, "txtCoins", {-600, 18});
    // The marks sit where the fill stands at each threshold: 0.6, 0.75 and the end of the bar.
    bar->imgCoin = progressBar(barObject, "imgCoin", {-600, -25}, {300, 20}, {1.0f, 0.78f, 0.20f, 1});
    bar->imgCoin->setFillAmount(0);  // empty at "0/" STAR1, until the counter moves
    bar->imgStar1 = star(barObject, "imgStar1", {-570, -25});
    bar->imgStar2 = star(barObject, "imgStar2", {-525, -25});
    bar->imgStar3 = star(barObject, "imgStar3", {-450, -25});
    bar->bg_iconFinish = ui::image(barObject, "bg_iconFinish", {}, {-360, 0}, {84, 84}, kBarBack);
    ui::hidden(bar->bg_iconFinish->gameObject());
    bar->iconFinish = icon(bar->bg_iconFinish->gameObject(), "iconFinish", "Icon/no-angry", {}, {66, 66});

    bar->IconCus = ui::node(barObject, "IconCus", {-60, 0}, {340, 100});
    GameObject* people = icon(bar->IconCus.get(), "Icon", "Icon/people-icon", {-140, 0}, {64, 64})->gameObject();
    bar->txtCUS_NUM = label(bar->IconCus.get(), "txtCUS_NUM", {20, 18});
    bar->imgNumberCustomer =
        progressBar(bar->IconCus.get(), "imgNumberCustomer", {20, -25}, {240, 20}, {0.40f, 0.80f, 0.40f, 1});
    bar->IconTimer = ui::hidden(ui::node(barObject, "IconTimer", {300, 0}, {340, 100}));
    GameObject* clock = icon(bar->IconTimer.get(), "Icon", "Icon/timer", {-140, 0}, {64, 64})->gameObject();
    bar->txtTimer = label(bar->IconTimer.get(), "txtTimer", {20, 18});
    bar->imgTimeProccess =
        progressBar(bar->IconTimer.get(), "imgTimeProccess", {20, -25}, {240, 20}, {0.35f, 0.65f, 0.95f, 1});

    // The mission button opens the mission panel; its close button puts it away.
    button(barObject, "btnMission", {}, {740, 0}, {90, 90}, bar, "missonClick", kQuiet);
    ui::drawn(barObject->find("btnMission")->getComponent<eng::Image>(), "Icon/mission");
    button(m._gameMission.get(), "btnClose", "Close", {0, -300}, {240, 100}, &m, "QuitMission", kStop);
    // Dim until the goal popup's time is up: a press then does not pause.
    bar->pasueButton = button(barObject, "btnPause", {}, {880, 0}, {90, 90}, &m, "PauseGame");
    ui::drawn(bar->pasueButton->getComponent<eng::Image>(), "Icon/pause");
    bar->goldPopup = m.goldPopup;
    bar->misson = m._gameMission;

    // Where the goal popup's icons fly.
    if (auto* goal = m.goldPopup->getComponent<GoalPopup>()) {
        goal->desCoin = bar->iconCoins->gameObject();
        goal->desFinish = GoalType::isTimeLimited(GameSetting::isFinish) ? clock : people;
        goal->desIcon = bar->bg_iconFinish->gameObject();
    }
    // Collected coins fly to the top bar.
    for (auto& pile : m.coins)
        if (auto* coins = pile->getComponent<CoinsEffect>()) coins->Topbar = barObject;
}

void buildPause(GameManage& m, GameObject* parent) {
    m.popupPause = panel(parent, "PopupPause");
    m.popupPause->transform().localScale = {0, 0, 0};  // grows in on every opening
    auto* pause = m.popupPause->addComponent<PauseGameControll>();
    GameObject* box = card(m.popupPause.get(), {760, 700});
    pause->titleLevel = caption(box, "titleLevel", "Level", {0, 230}, 56);
    button(box, "btnContinue", "Continue", {0, 100}, {420, 100}, pause, "ContinusGame");
    button(box, "btnRestart", "Restart", {0, -20}, {420, 100}, pause, "ResetGame", {0.95f, 0.65f, 0.20f, 1});
    button(box, "btnBackMap", "Leave level", {0, -140}, {420, 100}, pause, "ClickBackMap", kStop);
    GameObject* sound = button(box, "ButtonSound", {}, {-200, -255}, {100, 100}, &m, "toggleMusic", kQuiet);
    ui::drawn(sound->getComponent<eng::Image>(), "Icon/sound");
    button(box, "btnMenu", "Menu", {120, -255}, {220, 90}, pause, "BackWorldMap", kQuiet);
    // It takes every click while it grows in from nothing, and none on its buttons while it shrinks away.
    ui::modal(m.popupPause.get());
    overTutorial(m.popupPause.get());  // a player may pause during a tutorial step
}

void buildLost(GameManage& m, GameObject* parent) {
    m._gameLose = panel(parent, "GameLost");
    auto* lost = m._gameLose->addComponent<GameLost>();
    GameObject* box = card(m._gameLose.get(), {1000, 760});
    caption(box, "Title", "Level failed", {0, 300}, 60);
    GameObject* tryAgain = ui::node(box, "imageTryAgain", {0, 215}, {400, 80});
    caption(tryAgain, "Text", "Try again!", {}, 48);
    lost->imageTryAgain = tryAgain;
    lost->heart = ui::hidden(icon(box, "heart", "Icon/heart", {360, 290}, {110, 110})->gameObject());

    // The goal's counter against its target, and whether it fell short.
    GameObject* counter = ui::node(box, "Counter", {0, 90}, {900, 120});
    lost->iconTypeLv = icon(counter, "iconTypeLv", "Icon/coin", {-330, 0}, {90, 90});
    lost->LoadBar = progressBar(counter, "LoadBar", {0, -18}, {420, 30}, {1.0f, 0.78f, 0.20f, 1});
    lost->txtBarCoins = caption(counter, "txtBarCoins", {}, {0, 32}, 36);
    lost->error = ui::hidden(icon(counter, "error", "Icon/cross", {330, 0}, {80, 80})->gameObject());
    // The rule row of goals with a rule: broken or kept.
    lost->typeError = ui::hidden(ui::node(box, "typeError", {0, -40}, {900, 110}));
    lost->iconTypeError = icon(lost->typeError.get(), "iconTypeError", "Icon/no-angry", {-330, 0}, {90, 90});
    caption(lost->typeError.get(), "Rule", "Rule", {0, 0}, 40);
    lost->isError = ui::hidden(icon(lost->typeError.get(), "isError", "Icon/cross", {330, 0}, {80, 80})->gameObject());
    lost->notErro = ui::hidden(icon(lost->typeError.get(), "notErro", "Icon/check", {330, 0}, {80, 80})->gameObject());
    // The coins the level earned, which a lost level keeps none of.
    icon(box, "coinIcon", "Icon/coin", {-60, -150}, {60, 60});
    lost->txtConis = caption(box, "txtConis", "0", {60, -150}, 44);
    lost->txtConis->transform().size = {160, 70};

    GameObject* replay = button(box, "btnReplay", "Replay", {-200, -250}, {320, 110}, lost, "Replay");
    auto* wobble = replay->addComponent<TryButtonAnimation>();
    wobble->Background = replay;
    button(box, "btnBackMap", "Map", {200, -250}, {320, 110}, lost, "BackMap", kQuiet);
    lost->audio = m._gameLose->addComponent<eng::AudioSource>();
}

void buildOffer(GameManage& m, GameObject* offer, const char* buyMethod, const char* what) {
    auto* n = offer->addComponent<NeedBuyCus>();
    n->GameLost = m._gameLose;
    GameObject* box = card(offer, {900, 640});
    caption(box, "Title", "Goal not reached", {0, 240}, 56);
    n->icon = icon(box, "icon", "Icon/coin", {-200, 120}, {90, 90});
    n->txtCoins = caption(box, "txtCoins", {}, {20, 120}, 48);
    caption(box, "Offer", what, {0, 10}, 44);
    icon(box, "gemIcon", "Icon/gem", {-60, -90}, {70, 70});
    n->txtSpoon = caption(box, "txtSpoon", "0", {50, -90}, 44);
    n->txtSpoon->transform().size = {140, 70};
    caption(box, "Have", "You have", {-230, -90}, 40)->transform().size = {260, 70};  // the gems held
    button(box, "btnBuy", "Buy for 2 gems", {170, -220}, {380, 100}, &m, buyMethod);
    button(box, "btnClose", "No thanks", {-220, -220}, {300, 100}, n, "Quit", kStop);
}

void buildWon(GameManage& m, GameObject* parent) {
    m._gameWin = panel(parent, "GameWin");
    auto* won = m._gameWin->addComponent<GameWin>();
    m._gameWin->addComponent<eng::AudioSource>();
    won->fireWorkAnimation = ui::hidden(ui::node(m._gameWin.get(), "Fireworks", {}, {1920, 1080}));
    const Vec2 bursts[] = {{-700, 320}, {680, 300}, {-620, -260}, {700, -240}};
    for (int i = 0; i < 4; ++i)
        icon(won->fireWorkAnimation.get(), "Firework" + std::to_string(i + 1), "Effect/firework", bursts[i],
             {200, 200});

    GameObject* box = card(m._gameWin.get(), {1000, 800});
    caption(box, "Title", "Level complete!", {0, 340}, 60);
    const Vec2 slots[] = {{-200, 160}, {0, 195}, {200, 160}};
    for (int i = 0; i < 3; ++i) {
        eng::Image* slot = icon(box, "imgStar" + std::to_string(i + 1), "StarEmpty", slots[i], {150, 150});
        ui::hidden(icon(slot->gameObject(), "Star", "StarFull", {}, {150, 150})->gameObject());
        won->imgStar[static_cast<std::size_t>(i)] = slot;
    }
    won->particalStar = makeStarParticleTemplate;
    won->littleStar = icon(box, "littleStar", "StarFull", {400, 300}, {60, 60})->gameObject();

    // The level's coins, then the second counter on happy-customer and dish goals.
    icon(box, "coinIcon", "Icon/coin", {-90, 30}, {80, 80});
    won->txtCoins = caption(box, "txtCoins", "+0", {60, 30}, 56);
    won->txtCoins->transform().size = {220, 80};
    ui::hidden(won->txtCoins->gameObject());
    GameObject* second = ui::node(box, "SecondCounter", {0, -70}, {600, 100});
    won->XPicon = icon(second, "XPicon", "Icon/heart", {-90, 0}, {80, 80});
    won->xpRound = ui::hidden(ui::image(second, "xpRound", {}, {60, 0}, {120, 80}, kBarBack)->gameObject());
    won->txtXP = ui::text(second, "txtXP", "0", 52, {60, 0}, {160, 80}, ui::kPaper);
    ui::hidden(won->txtXP->gameObject());

    // The star bonus: none for one star, coins for two, coins or gems for three.
    GameObject* bonus = ui::node(box, "Bonus", {0, -170}, {600, 90});
    won->bonus0 = ui::hidden(caption(bonus, "bonus0", "No star bonus", {}, 40)->gameObject());
    auto bonusRow = [&](const char* name, std::string_view sprite, eng::Ref<eng::Text>& amount) {
        GameObject* row = ui::hidden(ui::node(bonus, name, {}, {600, 90}));
        caption(row, "Label", "Star bonus", {-140, 0}, 40)->transform().size = {300, 70};
        icon(row, "Icon", sprite, {60, 0}, {70, 70});
        amount = caption(row, "Amount", {}, {170, 0}, 44);
        amount->transform().size = {160, 70};
        return row;
    };
    won->bonus1 = bonusRow("bonus1", "Icon/gem", won->bon1_txt);
    won->bonus2 = bonusRow("bonus2", "Icon/coin", won->bon2_txt);
    won->bonus3 = bonusRow("bonus3", "Icon/coin", won->bon3_txt);

    won->btnGreat = button(box, "btnGreat", "Continue", {0, -300}, {360, 110}, &m, "GameWin");
}

}  // namespace

void buildLevelHud(GameManage& m, GameObject* level) {
    buildGoalPopup(m, level);
    m._gameMission = panel(level, "MissionPanel");
    buildTopBar(m, level);
    // The claimable missions' count: a badge on the top bar's mission button, which it moves and scales with.
    GameObject* badge = ui::image(level->find("TopBar/btnMission"), "MissionBadge", "MapScreen/badge", {40, -40},
                                  {44, 44}, {0.9f, 0.2f, 0.2f, 1})
                            ->gameObject();
    badge->getComponent<eng::Image>()->raycastTarget = false;
    m._textMissionDone = ui::text(badge, "MissionDone", {}, 28, {}, {44, 44}, ui::kPaper);
    buildBoostBadges(level);
    addCupCakeButton(level, {-880, -340, 0});
    buildPause(m, level);
    buildLost(m, level);
    m._CusBuy = panel(level, "NeedBuyCus");
    buildOffer(m, m._CusBuy.get(), "NeedCusbuy", "3 more customers");
    m._CusBuyTime = panel(level, "NeedBuyTime");
    buildOffer(m, m._CusBuyTime.get(), "NeedTimeBuy", "30 more seconds");
    buildWon(m, level);
    // The life popup, over every screen: the pause popup's leave and a Replay with no life left open it.
    GameObject* lifePopup = buildLostHeartPopup(level);
    overTutorial(lifePopup);
    m.popupPause->getComponent<PauseGameControll>()->lostHeart = lifePopup;
    m._gameLose->getComponent<GameLost>()->buyHeart = lifePopup;
}

}  // namespace scenes
