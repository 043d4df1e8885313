// The pause popup's continue button.
#include "hud/PauseGameControll.h"

#include "core/BackgroudMusic.h"
#include "core/GameSetting.h"
#include "engine/Engine.h"
#include "engine/MethodTable.h"

void PauseGameControll::ContinusGame() {
    GameSetting::_gameState = GameState::isPlaying;
    eng::Engine::get().time().timeScale = 1;
    if (BackgroudMusic* music = BackgroudMusic::Intance()) music->PlayMusic();
    gameObject()->setActive(false);
}

bool PauseGameControll::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<PauseGameControll> table{{"ContinusGame", &PauseGameControll::ContinusGame}};
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}
