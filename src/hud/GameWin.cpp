// The won screen's opening.
#include "hud/GameWin.h"

#include "core/BackgroudMusic.h"
#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "level/GameManage.h"
#include "platform/SettingsStore.h"

void GameWin::onEnable() {
    if (BackgroudMusic* music = BackgroudMusic::Intance()) music->PauseMusic();
    if (GameManage* level = GameManage::current()) level->_StateGame = true;
}

void GameWin::start() {
    if (GameSetting::_gameState == GameState::isPlaying) GameSetting::_gameState = GameState::isGameover;
    plat::SettingsStore& store = plat::SettingsStore::current();
    const int wins = store.getInt(GameConstan::KEY_INDEX_GAME_WIN, 0) + 1;
    store.setInt(GameConstan::KEY_INDEX_GAME_WIN, wins);
    store.save();
    if (GameSetting::Num_Levels != 30)
        if (GameManage* level = GameManage::current()) level->showRateCouter(wins);
}
