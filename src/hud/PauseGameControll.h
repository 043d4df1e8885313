// The pause popup: its continue button puts the level back in play.
#pragma once

#include "engine/Component.h"

class PauseGameControll : public eng::Behaviour<PauseGameControll> {
public:
    void ContinusGame();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
};
