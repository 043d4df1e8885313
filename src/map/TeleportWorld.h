// The map button that moves to "Map2" at once, without the loading overlay.
#pragma once

#include "engine/Component.h"

class TeleportWorld : public eng::Behaviour<TeleportWorld> {
public:
    void NextScene();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
};
