// The pause popup's continue button.
#include "hud/PauseGameControll.h"

#include "core/GameSetting.h"
#include "engine/Engine.h"
#include "engine/MethodTable.h"

void PauseGameControll::ContinusGame() {
    GameSetting::_gameState = GameState::isPlaying;
    eng::Engine::get().time().timeScale = 1;
    // PENDING-SOUND: BackgroudMusic resume.
    gameObject()->setActive(false);
}

bool PauseGameControll::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<PauseGameControll> table{{"ContinusGame", &PauseGameControll::ContinusGame}};
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}
