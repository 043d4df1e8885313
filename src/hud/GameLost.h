// The lost screen: a life spent and the loss counted when it opens; the broken-rule flag of the level.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

class GameLost : public eng::Behaviour<GameLost> {
public:
    // A goal rule was broken in this level; the screen then shows its broken-rule panel.
    static inline bool errorPlay = false;
    // The lost screen last activated.
    static inline eng::Ref<GameLost> intance;

protected:
    void onEnable() override;
    void start() override;
    void onDisable() override;
};
