// Two levels played to their end through the screens a player sees: won and back to the map, lost and replayed.
#include <functional>

#include "HudFixture.h"
#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "core/SettingsStoreX.h"
#include "hud/GameWin.h"
#include "support/LevelRun.h"
#include "support/Restaurant1Bot.h"

namespace test {
namespace {

using GS = GameSetting;

// Plays whole levels from start to end screen and on through the button the player would press.
// One test lets a bot win and follows the coins and progress back to the map; the other serves
// nobody, loses a life and replays. Settings and wallet are prepared before startLevel, and the
// manager is fetched anew after a replay because the level is built again.
class LevelEndPlayTest : public HudFixture {
protected:
    // Checks the condition before each frame and once more after the last, at 60 frames to the
    // second, so 90 s is at most 5400 frames. Returns false when time runs out.
    bool stepUntil(double seconds, const std::function<bool()>& done) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
};

TEST_F(LevelEndPlayTest, AWonLevelStoresItsProgressAndItsContinueButtonLeadsBackToTheMap) {
    GS::CUS_NUM = 2;
    // Only the first threshold is meant to be reached, which makes the stored result one star.
    GS::STAR1 = 4, GS::STAR2 = 100, GS::STAR3 = 150;
    GS::TimeMeat = GS::TimeSausage = GS::TimeSoda = 7;
    store().setInt("Levels", 5);
    // Empties the wallet, so the balance after leaving equals the level's own coins.
    GameConstan::AddCoin(-GameConstan::GetCoin());
    startLevel();
    // Served by taps and drags on the kitchen, as a player would.
    Restaurant1Bot bot(engine());
    const LevelOutcome played = playLevel(engine(), bot, 180);
    ASSERT_TRUE(played.won) << played.seconds << " s";
    ASSERT_TRUE(shown(manage()._gameWin));
    EXPECT_EQ(store().getInt("Levels"), 6);
    EXPECT_EQ(store().getInt("numberStar5"), 1);
    EXPECT_TRUE(SettingsStoreX::GetBool("openNewLevel"));
    // Read while the won level is still up, to compare with the wallet after the button is
    // pressed.
    const int coins = GS::Current_Coins;

    EXPECT_FALSE(shown(manage()._gameWin->getComponent<GameWin>()->btnGreat)) << "no button before 2.7 s";
    step(2.8);
    ASSERT_TRUE(tap("Canvas/GameController/GameWin/btnGreat"));
    EXPECT_EQ(GameConstan::GetCoin(), coins) << "the level's coins are banked on the way out";
    step(3.2);
    EXPECT_EQ(engine().activeSceneName(), "SceneMap");
    EXPECT_EQ(GS::_gameState, GameState::isPlaying);
}

TEST_F(LevelEndPlayTest, ALostLevelCostsALifeAndReplayPlaysItAgainAtOnce) {
    setLives(5);
    GS::CUS_NUM = 3;
    GS::isFinish = 5;  // no customer may leave unserved
    GS::TIME_CUS = 8;
    startLevel();
    // Kept only to compare addresses: replay builds a new manager, so this pointer must not be
    // followed afterwards.
    GameManage* first = &manage();
    ASSERT_TRUE(stepUntil(90, [&] { return shown(manage()._gameLose); }));
    EXPECT_EQ(GameConstan::GetHeart(), 4);
    step(0.5);
    ASSERT_TRUE(tap("Canvas/GameController/GameLost/btnReplay"));
    frames(1);
    EXPECT_NE(&manage(), first);
    EXPECT_FALSE(shown(manage()._gameLose));
    EXPECT_TRUE(shown(manage().goldPopup)) << "the level starts over with its goal";
    // The life was taken when the level was lost, from 5 to 4; replaying must not take another.
    EXPECT_EQ(GameConstan::GetHeart(), 4);
    EXPECT_EQ(GS::_gameState, GameState::isPlaying);
}

}  // namespace
}  // namespace test
