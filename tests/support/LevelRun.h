// A level scene played by a headless player until its level controller decides it.
#pragma once

#include <functional>

#include "engine/Engine.h"
#include "support/KitchenBot.h"

namespace test {

struct LevelOutcome {
    bool decided = false;  // won, lost, or short of the goal and offered more
    bool won = false;
    int stars = 0;  // by the level's goal counter and star thresholds
    int coins = 0;
    double seconds = 0;  // game time played
    int gestures = 0;
};

// Steps 1/60 s frames, the bot acting before each, for at most `maxSeconds` of game time.
LevelOutcome playLevel(eng::Engine& engine, KitchenBot& bot, double maxSeconds);

// Stars of the level being played: the goal type's counter against STAR1..STAR3.
int starsNow();

}  // namespace test
