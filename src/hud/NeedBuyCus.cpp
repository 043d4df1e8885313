// The buy-more offer's activation and its gem count.
#include "hud/NeedBuyCus.h"

#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "engine/RefRemap.h"

void NeedBuyCus::updateTextCoinGem() {
    if (eng::Text* gems = txtGem.get()) gems->setText(GameConstan::GetGem());
}

void NeedBuyCus::onEnable() {
    intance = this;
    updateTextCoinGem();
    GameSetting::_gameState = GameState::isPause;
}

void NeedBuyCus::remapRefs(eng::RefRemap& r) { r(txtGem); }
