// The life popup inside a level.
#include "map/LostHeart.h"

#include "core/BackgroudMusic.h"
#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "core/SceneLoading.h"
#include "core/SoundManager.h"
#include "engine/Engine.h"
#include "engine/MethodTable.h"
#include "hud/GameLost.h"
#include "level/GameManage.h"
#include "map/HeartControl.h"
#include "map/PopupScale.h"
#include "platform/SettingsStore.h"

// Runs the life popup inside a level, which ends in one of three ways. BackMap() takes a life and
// loads a map, ClosedPopUp() puts the level back into play, and BuyHeart() trades gems for lives
// and loads the kitchen again. The first two set timeScale to 1 themselves, so game time runs
// again whatever it was before.
void LostHeart::onEnable() { PopupScale::open(gameObject()); }

void LostHeart::BackMap() {
    // The level goes on under the overlay for its wait, but nothing of it counts any more.
    if (GameManage* level = GameManage::current()) level->standDown();
    eng::Engine::get().time().timeScale = 1;
    GameConstan::AddHeart(-1);
    HeartControl::isHeartAnimation = true;
    plat::SettingsStore& store = plat::SettingsStore::current();
    if (!store.hasKey("Levels")) store.setInt("Levels", 1);
    GameSetting::Num_Levels = store.getInt("Levels", 1);
    SceneLoading::loadingDay(*this, gameObject()->root(), GameConstan::time_run_animation_loading,
                             GameSetting::Num_Levels <= 160 ? GameConstan::id_scene_map : GameConstan::id_scene_map2);
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClick();
}

void LostHeart::ClosedPopUp() {
    eng::Engine::get().time().timeScale = 1;
    GameSetting::_gameState = GameState::isPlaying;
    if (BackgroudMusic* music = BackgroudMusic::Intance()) music->PlayMusic();
    PopupScale::close(gameObject());
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClosed();
}

void LostHeart::BuyHeart() {
    if (GameConstan::GetHeart() >= GameConstan::maxHeart) return;
    if (GameConstan::GetGem() < kRestorePrice) {
        gameObject()->setActive(false);
        return;
    }
    GameConstan::AddGem(-kRestorePrice);
    plat::SettingsStore::current().setInt("PlayerHeart", 5);
    if (GameLost* lost = GameLost::intance.get())
        lost->Replay();
    else
        GameLost::replayLevel();
}

bool LostHeart::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<LostHeart> table{{"BackMap", &LostHeart::BackMap},
                                                   {"ClosedPopUp", &LostHeart::ClosedPopUp},
                                                   {"BuyHeart", &LostHeart::BuyHeart}};
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}
