// The buy-more offer's activation and its gem count.
#include "hud/NeedBuyCus.h"

#include "core/GameConstan.h"
#include "core/GameSetting.h"

void NeedBuyCus::updateTextCoinGem() { txtGem = std::to_string(GameConstan::GetGem()); }

void NeedBuyCus::onEnable() {
    intance = this;
    updateTextCoinGem();
    GameSetting::_gameState = GameState::isPause;
}
