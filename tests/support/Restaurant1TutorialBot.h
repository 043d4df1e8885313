// The headless player of a restaurant-1 level whose kitchen tutorial runs: while a step panel shows it taps
// only what the panel points at (its hand, the coin hand, its OK button) and otherwise plays as Restaurant1Bot.
#pragma once

#include "support/Restaurant1Bot.h"

namespace test {

class Restaurant1TutorialBot : public Restaurant1Bot {
public:
    using Restaurant1Bot::Restaurant1Bot;

    // What a player following the running tutorial taps now; nullptr when the panel asks to wait.
    static eng::GameObject* pointed();
    // Whether the tutorial holds the kitchen: it runs and its overlay is shown.
    static bool holds();

protected:
    bool decide() override;
};

}  // namespace test
