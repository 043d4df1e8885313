// The lost screen's opening and closing.
#include "hud/GameLost.h"

#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "engine/Engine.h"
#include "level/GameManage.h"
#include "platform/SettingsStore.h"

void GameLost::onEnable() {
    intance = this;
    if (GameSetting::Current_Coins <= 0) GameSetting::Current_Coins = 0;
    GameConstan::AddHeart(-1);
    plat::SettingsStore& store = plat::SettingsStore::current();
    store.setInt(GameConstan::KEY_INDEX_GAME_LOST, store.getInt(GameConstan::KEY_INDEX_GAME_LOST, 0) + 1);
    store.save();
    if (GameManage* level = GameManage::current()) {
        level->showSbrOrAds(store.getInt(GameConstan::KEY_INDEX_GAME_LOST, 0) +
                            store.getInt(GameConstan::KEY_INDEX_GAME_WIN, 0));
        level->_StateGame = true;
    }
}

void GameLost::start() {
    if (GameSetting::_gameState == GameState::isPlaying) GameSetting::_gameState = GameState::isGameover;
}

void GameLost::onDisable() {
    if (eng::Engine::exists()) eng::Engine::get().time().timeScale = 1;
}
