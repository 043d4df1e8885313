// The developer button that wipes the whole saved state; every later read falls back to its default.
#pragma once

#include "engine/Component.h"

class ResetGame : public eng::Behaviour<ResetGame> {
public:
    void ReSetgame();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
};
