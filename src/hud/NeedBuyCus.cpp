// The buy-more offer's activation, its gem count and its decline.
#include "hud/NeedBuyCus.h"

#include "core/BackgroudMusic.h"
#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "engine/MethodTable.h"
#include "hud/GoalIcons.h"
#include "hud/HudObjects.h"
#include "hud/TopBar.h"

void NeedBuyCus::updateTextCoinGem() { hud::setText(txtSpoon, GameConstan::GetGem()); }

void NeedBuyCus::onEnable() {
    intance = this;
    listen(this);
    // The goal text is copied once from the top bar, so both read the same at that moment. Without
    // a bar the scene's text stays.
    if (TopBar* bar = TopBar::instance.get(); bar && bar->txtCoins) hud::setText(txtCoins, bar->txtCoins->text);
    if (BackgroudMusic* music = BackgroudMusic::Intance()) music->PauseMusic();
    updateTextCoinGem();
    // Quit() relies on this state to know that the pause is still the offer's.
    GameSetting::_gameState = GameState::isPause;
}

void NeedBuyCus::start() { hud::setSprite(icon, GoalIcons::counter(GameSetting::isFinish)); }

void NeedBuyCus::Quit() {
    // The lost screen opens before the state is looked at. Play resumes only from isPause, so any
    // other state set in the meantime is kept.
    if (GameLost) GameLost->setActive(true);
    gameObject()->setActive(false);
    if (GameSetting::_gameState == GameState::isPause) GameSetting::_gameState = GameState::isPlaying;
}

bool NeedBuyCus::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<NeedBuyCus> table{
        {"Quit", &NeedBuyCus::Quit},
        {"updateTextCoinGem", &NeedBuyCus::updateTextCoinGem},
    };
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}

// All four Ref fields of the offer; the static intance is not among them, as onEnable() sets it.
void NeedBuyCus::remapRefs(eng::RefRemap& r) {
    r(txtCoins);
    r(txtSpoon);
    r(icon);
    r(GameLost);
}
