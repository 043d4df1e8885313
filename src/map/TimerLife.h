// An object that removes itself `time` seconds after its first frame.
#pragma once

#include "engine/Component.h"

class TimerLife : public eng::Behaviour<TimerLife> {
public:
    float time = 0;

    void Destroy();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;

protected:
    void start() override { invoke("Destroy", time); }
};
