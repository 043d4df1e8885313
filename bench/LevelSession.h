// A level set up for benchmarks, with its own save folder, and the headless player working its kitchen.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/Engine.h"
#include "support/KitchenBot.h"

class GameManage;

namespace bench {

class LevelSession {
public:
    // Customers and seconds of the level; kEndless for a level that lasts as long as the benchmark, with
    // customers who never run out of patience. The level number picks the restaurant and its kitchen.
    static constexpr int kEndless = 1 << 30;
    LevelSession(int goalType, int customers, int seconds, int level = 12);
    ~LevelSession();
    LevelSession(const LevelSession&) = delete;
    LevelSession& operator=(const LevelSession&) = delete;

    eng::Engine& engine() { return *engine_; }
    GameManage& level();
    void step() { engine_->step(1.0f / 60); }

    // Customers waiting at the counter for food.
    int waiting();
    // Steps until all four counter places wait (two minutes at most); false when they never do.
    bool fillCounter();
    // The player's turn before a frame: the next pointer event of its gesture, or a look at the kitchen and a new
    // gesture (at most one every 0.3 s): cooking, toppings, serving by tap.
    void act() { player_->beforeFrame(); }
    int gestures() const { return player_->gestures(); }
    // A result screen (won, lost, buy more customers or time) shows.
    bool over();

private:
    std::filesystem::path folder_;
    std::unique_ptr<eng::Engine> engine_;
    std::unique_ptr<test::KitchenBot> player_;
};

}  // namespace bench
