// The pause popup's opening and its four buttons.
#include "hud/PauseGameControll.h"

#include <string>

#include "core/BackgroudMusic.h"
#include "core/ModalPopup.h"
#include "core/GameSetting.h"
#include "core/SettingsStoreX.h"
#include "core/SoundManager.h"
#include "engine/Engine.h"
#include "engine/MethodTable.h"
#include "engine/Tween.h"
#include "hud/HudObjects.h"
#include "hud/LevelReload.h"
#include "platform/SettingsStore.h"

namespace {

using GS = GameSetting;

// Opens the pause popup and carries out the player's way out of it. Opening grows the popup,
// pauses the music and writes the level title, but leaves the clock and game state alone. Continue
// and restart share play(), which restores both; the way to the map has two steps, ClickBackMap
// showing lostHeart and BackWorldMap loading this scene.
constexpr int kMainMenu = 1;

void click() { SoundManager::instance()->SoundButtonClick(); }

void play() {
    GS::_gameState = GameState::isPlaying;
    eng::Engine::get().time().timeScale = 1;
}

}  // namespace

void PauseGameControll::onEnable() {
    // Runs on real time so that the popup still grows when timeScale is 0.
    eng::Tween::scale(gameObject(), eng::Vec3::one(), 0.2f).setEase(eng::Ease::OutBack).setRealTime();
    if (BackgroudMusic* music = BackgroudMusic::Intance()) music->PauseMusic();
    hud::setText(titleLevel, "Level " + std::to_string(GS::Num_Levels));
}

void PauseGameControll::ContinusGame() {
    play();
    if (BackgroudMusic* music = BackgroudMusic::Intance()) music->PlayMusic();
    ModalPopup::shrinkAndHide(gameObject());
    click();
}

void PauseGameControll::ResetGame() {
    // Clock and state are process-wide and outlive the scene, so they are restored before the
    // reload.
    play();
    LevelReload::reload(GS::Num_Levels);
    click();
}

void PauseGameControll::ClickBackMap() {
    gameObject()->setActive(false);
    // Zero scale lets the next opening grow from nothing, as onEnable animates from the current
    // scale.
    transform().localScale = eng::Vec3{};
    hud::show(lostHeart);
    click();
}

void PauseGameControll::BackWorldMap() {
    eng::Engine& engine = eng::Engine::get();
    engine.time().timeScale = 1;
    if (eng::GameObject* rating = engine.resources().instantiate("Prefab/Rating", gameObject())) {
        rating->transform().localPosition = {0, 0, 0};
        rating->transform().localScale = eng::Vec3::one();
        rating->setActive(true);
    }
    plat::SettingsStore& store = plat::SettingsStore::current();
    if (!store.hasKey("Levels")) store.setInt("Levels", 1);
    // The current level becomes the stored "Levels" value, not the level just left; a new player
    // gets 1.
    GS::Num_Levels = SettingsStoreX::GetInt("Levels", 1);
    // The scene changes at the end of the frame, so the click below still runs.
    engine.scenes().load(kMainMenu);
    click();
}

bool PauseGameControll::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<PauseGameControll> table{
        {"ContinusGame", &PauseGameControll::ContinusGame},
        {"ResetGame", &PauseGameControll::ResetGame},
        {"ClickBackMap", &PauseGameControll::ClickBackMap},
        {"BackWorldMap", &PauseGameControll::BackWorldMap},
    };
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}
