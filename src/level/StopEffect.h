// An effect object that hides itself 1.1 s after each time it is shown.
#pragma once

#include <string_view>

#include "engine/Component.h"

class StopEffect : public eng::Behaviour<StopEffect> {
public:
    void HideEffect();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;

protected:
    void onEnable() override;
};
