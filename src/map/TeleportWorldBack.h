// The map button that moves to "SceneMap" at once, without the loading overlay.
#pragma once

#include "engine/Component.h"

class TeleportWorldBack : public eng::Behaviour<TeleportWorldBack> {
public:
    void NextScene();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
};
