// Playing a level to its decision, read from the level controller.
#include "support/LevelRun.h"

#include "core/GameSetting.h"
#include "level/GameManage.h"
#include "level/GoalType.h"

namespace test {

// Runs a level frame by frame until its controller shows an ending or an offer, or the frame
// budget is spent, then reads the result from GameSetting's shared counters, which must still
// belong to that level. Stars compare the goal's counter with the thresholds from the highest
// down: with 100, 200 and 300, a count of 250 gives 2. A goal without a counter gives 0.
int starsNow() {
    using GS = GameSetting;
    int counter = 0;
    switch (GoalType::counter(GS::isFinish)) {
    case GoalType::Counter::Coins: counter = GS::Current_Coins; break;
    case GoalType::Counter::Dishes: counter = GS::Current_Gems; break;
    case GoalType::Counter::Heart: counter = GS::Current_Heart; break;
    case GoalType::Counter::None: return 0;
    }
    return counter >= GS::STAR3 ? 3 : counter >= GS::STAR2 ? 2 : counter >= GS::STAR1 ? 1 : 0;
}

LevelOutcome playLevel(eng::Engine& engine, KitchenBot& bot, double maxSeconds) {
    LevelOutcome out;
    const double start = engine.time().time;
    const int frames = static_cast<int>(maxSeconds * 60);
    for (int i = 0; i < frames; ++i) {
        GameManage* m = GameManage::current();
        // With no level controller the run ends undecided, and the totals below are still filled
        // in.
        if (!m) break;
        // The level controller's decision: its won screen, its lost screen, or its offer of more.
        const bool won = GameManage::isShowing(m->_gameWin);
        if (won || GameManage::isShowing(m->_gameLose) || GameManage::isShowing(m->_CusBuy) ||
            GameManage::isShowing(m->_CusBuyTime)) {
            out.decided = true;
            out.won = won;
            break;
        }
        bot.beforeFrame();
        engine.step(1.0f / 60);
    }
    // A lost or undecided run gets no stars, however high its counter stands.
    out.stars = out.won ? starsNow() : 0;
    out.coins = GameSetting::Current_Coins;
    out.seconds = engine.time().time - start;
    out.gestures = bot.gestures();
    return out;
}

}  // namespace test
