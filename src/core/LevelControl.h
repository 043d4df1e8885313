// What the screens kept above a level's kitchen (the loading overlay, the rating popup) ask of its controller.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// The level controller derives from it and plugs itself in when it is activated.
class LevelControl : public eng::Component {
public:
    // The level controller last activated; absent once its scene is gone.
    static inline eng::Ref<LevelControl> plugged;

    // The won screen, or nullptr.
    virtual eng::GameObject* wonScreen() const = 0;
    // Goes on with the won flow.
    virtual void GameWin() = 0;
};
