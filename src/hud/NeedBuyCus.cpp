// The buy-more offer's activation and its gem count.
#include "hud/NeedBuyCus.h"

#include "core/BackgroudMusic.h"
#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "engine/MethodTable.h"
#include "engine/RefRemap.h"

void NeedBuyCus::updateTextCoinGem() {
    if (eng::Text* gems = txtGem.get()) gems->setText(GameConstan::GetGem());
}

void NeedBuyCus::onEnable() {
    intance = this;
    if (BackgroudMusic* music = BackgroudMusic::Intance()) music->PauseMusic();
    updateTextCoinGem();
    GameSetting::_gameState = GameState::isPause;
}

void NeedBuyCus::Quit() {
    if (GameLost) GameLost->setActive(true);
    gameObject()->setActive(false);
    if (GameSetting::_gameState == GameState::isPause) GameSetting::_gameState = GameState::isPlaying;
}

bool NeedBuyCus::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<NeedBuyCus> table{{"Quit", &NeedBuyCus::Quit}};
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}

void NeedBuyCus::remapRefs(eng::RefRemap& r) {
    r(txtGem);
    r(GameLost);
}
