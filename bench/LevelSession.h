// A restaurant-1 level set up for benchmarks, with its own save folder, and a player who serves item by item.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/Engine.h"

class GameManage;

namespace bench {

class LevelSession {
public:
    // Customers and seconds of the level; kEndless for a level that lasts as long as the benchmark, with
    // customers who never run out of patience.
    static constexpr int kEndless = 1 << 30;
    LevelSession(int goalType, int customers, int seconds);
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
    // One tap: the next item of the customer who has waited longest, handed over from the first plate, when at
    // least `atLeast` customers wait.
    bool serveNextItem(int atLeast);
    // A result screen (won, lost, buy more customers or time) shows.
    bool over();

private:
    std::filesystem::path folder_;
    std::unique_ptr<eng::Engine> engine_;
};

}  // namespace bench
