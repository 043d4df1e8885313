// The level's first seconds and its replacement: a pause pressed under the goal popup, Replay and Restart.
#include <string>

#include "HudFixture.h"
#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "core/LevelQueries.h"
#include "hud/GameLost.h"
#include "level/LevelPick.h"
#include "map/LoadData.h"

namespace test {
namespace {

using GS = GameSetting;

const std::string kLevel = "Canvas/GameController/";

// Paths given to tapIn are relative to the level controller. The result has to be asserted, or a
// tap that hits nothing goes unnoticed.
class LevelFlowTest : public HudFixture {
protected:
    bool tapIn(const std::string& path) { return tap(kLevel + path); }
};

TEST_F(LevelFlowTest, APausePressedWhileTheGoalPopupShowsLeavesTheLevelPlaying) {
    setLives(5);
    startLevel();
    stopArrivals();
    // The pause button looks live from 4.5 s; the popup leaves until about 5.8 s.
    step(5.0);
    ASSERT_TRUE(shown(manage().goldPopup));
    ASSERT_TRUE(tapIn("TopBar/btnPause"));
    EXPECT_EQ(GS::_gameState, GameState::isPlaying) << "no paused state with nothing on screen";
    EXPECT_EQ(engine().time().timeScale, 1.0f);
    EXPECT_FALSE(shown(manage().popupPause));

    // Now 6.0 s in, past the popup's end at about 5.8 s.
    step(1.0);
    ASSERT_FALSE(shown(manage().goldPopup));
    const int clock = GS::TIME_LEVEL;
    // A little over two seconds, so the one-second clock must tick whatever phase it is in.
    step(2.1);
    EXPECT_LT(GS::TIME_LEVEL, clock) << "the level runs on";
    ASSERT_TRUE(tapIn("TopBar/btnPause"));
    EXPECT_EQ(GS::_gameState, GameState::isPause);
    EXPECT_TRUE(shown(manage().popupPause)) << "once the goal popup has gone the button pauses";
}

TEST_F(LevelFlowTest, AReplayOrRestartStartsItsLevelWithTheWholeClockWhateverTheFrame) {
    LoadData::instance = nullptr;
    const int level = GS::Num_Levels;
    ASSERT_GT(LevelPick::prepare(level, LevelQueries::shared()), 0);
    // Read before any level starts, because TIME_LEVEL runs down during play.
    const int whole = GS::TIME_LEVEL;
    for (bool fromPause : {false, true}) {
        // Every phase of the old level's one-second clock.
        for (int k = 0; k < 60; ++k) {
            SCOPED_TRACE(testing::Message() << (fromPause ? "Restart" : "Replay") << " after " << k << " frames");
            // Set again on each pass: a Replay costs one life, so five passes would use up all
            // five.
            setLives(5);
            GS::Num_Levels = level;
            startLevel();
            stopArrivals();
            // A pause pressed under the goal popup is ignored, so the popup is put away before the
            // button is needed.
            manage().goldPopup->setActive(false);
            frames(k);
            // Kept only to compare addresses; it is not dereferenced once the level has been
            // replaced.
            const GameManage* old = &manage();
            if (fromPause) {
                ASSERT_TRUE(tapIn("TopBar/btnPause"));
                step(0.25);
                ASSERT_TRUE(tapIn("PopupPause/btnRestart"));
            } else {
                manage()._gameLose->setActive(true);
                frames(1);
                ASSERT_TRUE(tapIn("GameLost/btnReplay"));
            }
            ASSERT_NE(&manage(), old);
            // TIME_LEVEL is static and shared by both levels, so a late tick of the old one would
            // show here as whole - 1.
            EXPECT_EQ(GS::TIME_LEVEL, whole);
            // Replay after a loss takes one life, 5 to 4; Restart from the pause popup keeps all
            // 5.
            EXPECT_EQ(GameConstan::GetHeart(), fromPause ? 5 : 4) << "nothing of the old level costs a life";
        }
    }
}

TEST_F(LevelFlowTest, NothingOfALevelCountsDuringTheWaitOfItsLeave) {
    setLives(5);
    GS::isFinish = 2;  // coins in a time limit
    startLevel();
    stopArrivals();
    manage().goldPopup->setActive(false);
    GS::TIME_LEVEL = 2;
    // With the goal met and 2 s left, a clock still running would end the level inside the 2.9 s
    // wait below and bring up a result.
    GS::Current_Coins = GS::STAR1;  // the goal is reached as the last seconds run
    ASSERT_TRUE(tapIn("TopBar/btnPause"));
    step(0.25);
    ASSERT_TRUE(tapIn("PopupPause/btnBackMap"));
    step(0.25);
    ASSERT_TRUE(tapIn("LostHeart/Panel/btnLeave"));
    // The life goes at the tap on Leave, before the scene changes.
    EXPECT_EQ(GameConstan::GetHeart(), 4);
    const int unlocked = store().getInt("Levels", 1);
    step(2.9);
    EXPECT_FALSE(shown(manage()._gameWin)) << "a level left is not won behind the overlay";
    EXPECT_FALSE(shown(manage()._CusBuyTime));
    // 3.2 s after the tap: the map replaces the level between 2.9 s and here, so manage() is used
    // only before this step.
    step(0.3);
    EXPECT_EQ(engine().activeSceneName(), "SceneMap");
    EXPECT_EQ(store().getInt("Levels", 1), unlocked);
}

}  // namespace
}  // namespace test
