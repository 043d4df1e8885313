// The lost screen's opening, failure panels, heart animation, Replay and the way back to the map.
#include "hud/GameLost.h"

#include <string>

#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "core/SceneLoading.h"
#include "core/SettingSoundMusic.h"
#include "core/SoundManager.h"
#include "engine/Engine.h"
#include "engine/MethodTable.h"
#include "engine/Tween.h"
#include "hud/GoalBar.h"
#include "hud/GoalIcons.h"
#include "hud/HudObjects.h"
#include "hud/LevelReload.h"
#include "hud/TopBar.h"
#include "level/GameManage.h"
#include "level/GoalType.h"
#include "map/HeartControl.h"
#include "platform/SettingsStore.h"

namespace {

using GS = GameSetting;

// The counter the level's goal measures.
int goalCounter() {
    // Coin goals, and any type that is neither a heart nor a dish goal, fall to the default and
    // read the coins.
    switch (GoalType::counter(GS::isFinish)) {
    case GoalType::Counter::Heart: return GS::Current_Heart;
    case GoalType::Counter::Dishes: return GS::Current_Gems;
    default: return GS::Current_Coins;
    }
}

void setTimeScale(float scale) {
    // Without an engine this does nothing, so the callers need no check of their own.
    if (eng::Engine::exists()) eng::Engine::get().time().timeScale = scale;
}

}  // namespace

void GameLost::onEnable() {
    GameManage* level = GameManage::current();
    // A won level is over, and a left one gone: nothing loses it any more.
    refused_ = level && (level->levelWon() || level->stoodDown());
    // The flag is set anew on each opening and read by onDisable. Returning here, before any of
    // the steps below, keeps a refused opening from spending a life or counting a loss.
    if (refused_) {
        gameObject()->setActive(false);
        return;
    }
    intance = this;
    // A negative count is raised to 0 in the shared counter itself, so the label and the bar below
    // both start from 0.
    if (GS::Current_Coins <= 0) GS::Current_Coins = 0;
    hud::setText(txtConis, GS::Current_Coins);
    if (TopBar* bar = TopBar::instance.get(); bar && bar->txtCoins) hud::setText(txtBarCoins, bar->txtCoins->text);
    // Coin goals fill the bar with the coins, the others with their own counter, as the label shows.
    if (LoadBar) LoadBar->setFillAmount(GoalBar::ratio(goalCounter(), GS::STAR1));

    // The life goes when the screen opens. Replay only checks what is left and takes none itself.
    GameConstan::AddHeart(-1);
    invoke("heartAnimation", 0.7f);
    if (audio) audio->setVolume(SettingSoundMusic::volumSound);

    plat::SettingsStore& store = plat::SettingsStore::current();
    // The loss is stored before the total for showSbrOrAds is read further down, so that total
    // includes it: 4 stored losses and 3 wins give 5 + 3 = 8.
    store.setInt(GameConstan::KEY_INDEX_GAME_LOST, store.getInt(GameConstan::KEY_INDEX_GAME_LOST, 0) + 1);
    store.save();

    if (eng::GameObject* tryAgain = imageTryAgain.get()) {
        tryAgain->transform().localScale = {0.7f, 0.7f, 0.7f};
        // It grows from 0.7 to 1.5 in 0.5 s, holds for 0.2 s, then settles at 1 by 1.2 s. The
        // second tween's delay has to outlast the first, or both would drive the scale at once.
        eng::Tween::scale(tryAgain, {1.5f, 1.5f, 1.5f}, 0.5f);
        eng::Tween::scale(tryAgain, eng::Vec3::one(), 0.5f).setDelay(0.7f);
    }
    showFailure();
    if (level) {
        level->showSbrOrAds(store.getInt(GameConstan::KEY_INDEX_GAME_LOST, 0) +
                            store.getInt(GameConstan::KEY_INDEX_GAME_WIN, 0));
        level->_StateGame = true;
    }
}

void GameLost::showFailure() {
    const int type = GS::isFinish;
    // A type without a limit leaves the panels as the scene set them.
    if (GoalType::limit(type) == GoalType::Limit::None) return;
    hud::setSprite(iconTypeLv, GoalIcons::counterOrCoin(type));
    // With no rule to break, the only reason left is the short counter, so errorPlay is not looked
    // at.
    if (GoalType::rule(type) == GoalType::Rule::None) {
        hud::hide(typeError);
        hud::show(error);
        return;
    }
    hud::show(typeError);
    hud::setSprite(iconTypeError, GoalIcons::rule(type));
    // A broken rule shows isError alone. A kept rule shows notErro together with the short-counter
    // panel, since the counter must then be the cause.
    hud::setShown(isError, errorPlay);
    hud::setShown(notErro, !errorPlay);
    hud::setShown(error, !errorPlay);
}

void GameLost::heartAnimation() {
    eng::GameObject* life = heart.get();
    if (!life) return;
    life->setActive(true);
    // The sideways move lasts 1 s. The climb and growth (0.4 s), then the fall and shrinking (0.6
    // s, delayed by 0.4 s), add up to the same 1 s, so a change to one duration needs the others
    // adjusted.
    eng::Tween::moveLocalX(life, -100, 1);
    eng::Tween::moveLocalY(life, 30, 0.4f).setEase(eng::Ease::InOutSine);
    eng::Tween::moveLocalY(life, -130, 0.6f).setDelay(0.4f);
    eng::Tween::scale(life, eng::Vec3::one(), 0.4f);
    eng::Tween::scale(life, eng::Vec3{}, 0.6f).setDelay(0.4f);
}

void GameLost::start() {
    // Only a game still marked as playing becomes over; another state is kept.
    if (GS::_gameState == GameState::isPlaying) GS::_gameState = GameState::isGameover;
}

void GameLost::onDisable() {
    // A refused opening must not touch the time scale, which then belongs to whatever else is on
    // screen.
    if (!refused_) setTimeScale(1);
}

void GameLost::Replay() {
    SoundManager::instance()->SoundButtonClick();
    if (GameConstan::GetHeart() <= 0) {
        hud::show(buyHeart);
        return;
    }
    replayLevel();
}

// Static and limited to shared state, so it needs no instance of the screen.
void GameLost::replayLevel() {
    if (GS::_gameState != GameState::isPlaying) GS::_gameState = GameState::isPlaying;
    LevelReload::reload(GS::Num_Levels);
    setTimeScale(1);
    // errorPlay refers to the flag in GoalRules, so this clears the broken rule for the next
    // attempt too.
    errorPlay = false;
}

void GameLost::BackMap() {
    if (GS::_gameState != GameState::isPlaying) GS::_gameState = GameState::isPlaying;
    HeartControl::isHeartAnimation = true;
    // Level 160 is the last one on the first map; 161 already returns to the second.
    const int map = GS::Num_Levels <= 160 ? GameConstan::id_scene_map : GameConstan::id_scene_map2;
    SceneLoading::loadingDay(*this, gameObject()->root(), GameConstan::time_run_animation_loading, map);
    setTimeScale(1);
    errorPlay = false;
}

bool GameLost::call(std::string_view method, const eng::Arg& arg) {
    // heartAnimation is listed because onEnable schedules it by name, so a rename has to change
    // both strings.
    static const eng::MethodTable<GameLost> table{
        {"Replay", &GameLost::Replay},
        {"BackMap", &GameLost::BackMap},
        {"heartAnimation", &GameLost::heartAnimation},
    };
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}

// A new Ref field has to be added to these lists. The static intance is left out, as it belongs to
// no single object.
void GameLost::remapRefs(eng::RefRemap& r) {
    for (auto* t : {&txtConis, &txtBarCoins}) r(*t);
    for (auto* i : {&LoadBar, &iconTypeError, &iconTypeLv}) r(*i);
    for (auto* o : {&heart, &typeError, &isError, &notErro, &error, &imageTryAgain, &buyHeart}) r(*o);
    r(audio);
}
