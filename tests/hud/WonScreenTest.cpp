// The won screen: progress keys, the star bonus, the presentation's timing, the mute, and a won level staying won.
#include <set>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "core/SettingsStoreX.h"
#include "engine/AudioSource.h"
#include "hud/GameLost.h"
#include "hud/GameWin.h"

namespace test {
namespace {

using GS = GameSetting;

// Opens the won screen in a running level and reads back what it pays, stores, shows and plays.
// SetUp starts a level and halts its arrivals; win() then sets the goal counter and activates the
// screen object, and the checks that follow look at the same frame or step time onwards. The
// progress table is the exception: it calls GameWin::storeProgress directly and never opens the
// screen. Tests that open the screen repeatedly call startLevel() in each round, while store
// contents such as the win count carry over between rounds.
class WonScreenTest : public HudFixture {
protected:
    void SetUp() override {
        startLevel();
        stopArrivals();
        manage().goldPopup->setActive(false);
    }
    GameWin& won() { return *manage()._gameWin->getComponent<GameWin>(); }
    // Opens the won screen with the goal counter at `counter`.
    void win(int counter) {
        // The counter has to be in place before activation, because the tests read the star count
        // and the paid bonus right after win(), with no frame in between.
        GS::Current_Coins = counter;
        manage()._gameWin->setActive(true);
    }
    // Keeps the components' own order, so back() is the audio source furthest down the object's
    // list, which is where the jingle is expected.
    static std::vector<eng::AudioSource*> sourcesOf(eng::GameObject* o) {
        std::vector<eng::AudioSource*> out;
        for (const auto& c : o->components())
            if (auto* a = dynamic_cast<eng::AudioSource*>(c.get())) out.push_back(a);
        return out;
    }
    int starsShown() {
        int n = 0;
        // activeSelf() adds 1 for a slot whose first child is switched on, so the sum is the
        // number of lit stars.
        for (const auto& slot : won().imgStar) n += slot->gameObject()->child(0)->activeSelf();
        return n;
    }
};

// Each row seeds the store, calls storeProgress once and compares the keys it leaves. Winning
// level 9 with 9 unlocked raises "Levels" to 10, while replaying level 5 leaves the 9 alone.
TEST_F(WonScreenTest, ProgressKeysUnlockTheNextLevelOnceAndAReplayNeverLowersTheStars) {
    struct Case {
        // A -1 in a "before" column means the key is not written at all, which is a different case
        // from a stored 0.
        int level, levelsBefore, storedStars, dbStar, stars, coins, highScoreBefore;
        int levelsAfter, starsAfter, highScoreAfter;
        bool opened;
    };
    const Case cases[] = {
        {1, -1, -1, 0, 2, 40, -1, 2, 2, 40, true},    // a fresh install: "Levels" absent
        {5, 9, 2, 0, 3, 60, 80, 9, 3, 80, false},     // an old level replayed with more stars
        {5, 9, 2, 3, 3, 60, 10, 9, 2, 60, false},     // the level's own star value holds them back
        {5, 9, 3, 0, 1, 99, 50, 9, 3, 99, false},     // fewer stars: kept, the best coins still raised
        {9, 9, 3, 0, 2, 10, -1, 10, 3, 10, true},     // the unlocked level won again with fewer stars
        {280, 280, -1, 0, 1, 5, -1, 281, 1, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " stars " << c.stars);
        // Without the wipe, an "openNewLevel" left by one row would make hasKey() true in a later
        // row that expects no new level.
        store().deleteAll();
        const std::string n = std::to_string(c.level);
        if (c.levelsBefore >= 0) store().setInt("Levels", c.levelsBefore);
        if (c.storedStars >= 0) store().setInt("numberStar" + n, c.storedStars);
        if (c.highScoreBefore >= 0) store().setInt("highScoreLevel" + n, c.highScoreBefore);
        GS::STAR = c.dbStar;
        GameWin::storeProgress(c.level, c.stars, c.coins);
        EXPECT_EQ(store().getInt("Levels", -1), c.levelsAfter);
        EXPECT_EQ(store().getInt("numberStar" + n, 0), c.starsAfter);
        // The better coin count wins: 60 against a stored 80 keeps 80, and 99 against 50 becomes
        // 99.
        EXPECT_EQ(store().getInt("highScoreLevel" + n, 0), c.highScoreAfter);
        EXPECT_EQ(store().hasKey("openNewLevel"), c.opened);
        if (c.opened) { EXPECT_TRUE(SettingsStoreX::GetBool("openNewLevel")); }
    }
}

TEST_F(WonScreenTest, OpeningCountsTheStarsPaysTheirBonusAndCountsTheWinOnTheFirstFrame) {
    struct Case {
        int coins, stars;
        const char* jingle;
        int coinBonus;
    };
    GS::Num_Levels = 5;  // 2 stars pay 25 coins
    // 99 and 100 sit on either side of the two-star threshold, and 149 is still two stars.
    const Case cases[] = {{50, 1, "Music/gamewin_1", 0}, {99, 1, "Music/gamewin_1", 0}, {100, 2, "Music/gamewin_2", 25},
                          {149, 2, "Music/gamewin_2", 25}};
    int wins = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        startLevel();
        stopArrivals();
        // Adding the negated balance brings it to 0, so the amount read after win() is exactly the
        // bonus.
        GameConstan::AddCoin(-GameConstan::GetCoin());
        win(c.coins);
        EXPECT_EQ(won().star, c.stars);
        EXPECT_EQ(GameConstan::GetCoin(), c.coinBonus) << "the bonus at once, the level's coins later";
        EXPECT_EQ(shownNow(won().bonus0), c.stars == 1);
        EXPECT_EQ(shownNow(won().bonus3), c.stars == 2);
        if (c.stars == 2) { EXPECT_EQ(textOf(won().bon3_txt), "+25"); }
        auto sources = sourcesOf(manage()._gameWin.get());
        // back() on an empty vector is undefined, hence the hard stop here.
        ASSERT_FALSE(sources.empty());
        ASSERT_NE(sources.back()->clip(), nullptr);
        EXPECT_EQ(sources.back()->clip()->path, c.jingle);
        EXPECT_FALSE(sources.back()->outputToMixer()) << "the jingle stays audible under the mute";
        EXPECT_TRUE(manage()._StateGame);
        // _StateGame is expected as soon as the screen opens, but the game state and the win count
        // are checked after one frame.
        frames(1);
        EXPECT_EQ(GS::_gameState, GameState::isGameover);
        // The expected count grows across the rows, 1 to 4, so one opening must add exactly one
        // win.
        EXPECT_EQ(store().getInt("IndextGameWin"), ++wins);
        GS::_gameState = GameState::isPlaying;
    }
}

// The bonus kind is random, so rounds repeat until both kinds have been seen. With an even chance,
// 12 rounds of a single kind come up once in 2048 runs (2 / 2^12).
TEST_F(WonScreenTest, ThreeStarsPayCoinsOrGemsWithEvenChance) {
    std::set<std::string> kinds;
    for (int round = 0; round < 12 && kinds.size() < 2; ++round) {
        startLevel();
        stopArrivals();
        GameConstan::AddCoin(-GameConstan::GetCoin());
        // With gems and coins both at 0 beforehand, a gem balance of 2 identifies the gem bonus;
        // otherwise the coin branch must find exactly 300.
        setGems(0);
        GS::Num_Levels = 100;
        win(GS::STAR3);
        EXPECT_EQ(won().star, 3);
        if (GameConstan::GetGem() == 2) {
            EXPECT_TRUE(shownNow(won().bonus1));
            EXPECT_EQ(textOf(won().bon1_txt), "+2");
            kinds.insert("gems");
        } else {
            EXPECT_EQ(GameConstan::GetCoin(), 300);
            EXPECT_TRUE(shownNow(won().bonus2));
            EXPECT_EQ(textOf(won().bon2_txt), "+300");
            kinds.insert("coins");
        }
    }
    EXPECT_EQ(kinds.size(), 2u) << "both kinds come up";
}

TEST_F(WonScreenTest, StarsLandOneAfterAnotherThenTheCountUpsRunAndTheContinueButtonWaits) {
    struct Case {
        int coins, stars;
        // Seconds from opening the screen until the continue button appears.
        double button;
    };
    for (Case c : {Case{60, 1, 2.7}, Case{160, 3, 3.2}}) {
        SCOPED_TRACE(c.stars);
        startLevel();
        stopArrivals();
        GS::isFinish = 1;
        win(c.coins);
        EXPECT_FALSE(shownNow(won().btnGreat));
        EXPECT_TRUE(shownNow(won().fireWorkAnimation));
        EXPECT_FALSE(shownNow(won().XPicon)) << "coin goals hide the second counter";
        // The steps add up: no star has landed at 1.25 s, one at 1.35 s, and at 1.95 s a second
        // one if the level earned it.
        step(1.25);
        EXPECT_EQ(won().i, 0);
        step(0.1);
        EXPECT_EQ(won().i, 1);
        step(0.6);
        EXPECT_EQ(won().i, std::min(c.stars, 2));
        // Lands 0.05 s before the button is due, and the next step 0.05 s after. For one star that
        // is 2.7 - 1.95 - 0.05 = 0.7, so the checks fall at 2.65 s and 2.75 s.
        step(c.button - 1.95 - 0.05);
        EXPECT_FALSE(shownNow(won().btnGreat));
        step(0.1);
        EXPECT_TRUE(shownNow(won().btnGreat));
        EXPECT_EQ(starsShown(), c.stars);
        step(2.0);
        EXPECT_EQ(textOf(won().txtCoins), "+" + std::to_string(c.coins));
        EXPECT_FALSE(won().isInvoking("sparkleStar")) << "the count-ups' end stops the sparkle";
    }
}

TEST_F(WonScreenTest, HappyAndDishGoalsShowTheirCounterBesideTheCoins) {
    GS::isFinish = 13;
    // The 120 must give the stars here: it lies in the two-star range, whereas the 30 coins passed
    // to win() are below even the 50 that earns one star in the bonus test.
    GS::Current_Heart = 120;
    win(30);
    EXPECT_EQ(won().star, 2);
    EXPECT_EQ(won().numberScore, 120);
    EXPECT_EQ(won().score, 30);
    EXPECT_EQ(spriteOf(won().XPicon), "Icon/heart");
    step(5);
    EXPECT_EQ(textOf(won().txtXP), "120");
}

TEST_F(WonScreenTest, TheWonScreenMutesTheKitchenUntilTheNextLevelStarts) {
    win(60);
    float db = 0;
    ASSERT_TRUE(engine().audio().mixer().getFloat("isSound", db));
    EXPECT_FLOAT_EQ(db, eng::AudioMixer::kSilentDb);
    startLevel();
    // db still holds the silent level from the first read, so this check passes only if the mixer
    // really reports 0 now.
    ASSERT_TRUE(engine().audio().mixer().getFloat("isSound", db));
    EXPECT_FLOAT_EQ(db, 0.0f);
}

TEST_F(WonScreenTest, NothingEndsAWonLevelAgain) {
    // A time-limited no-unserved level: the clock runs out with the goal reached while a customer's patience
    // runs out in that very frame.
    setLives(5);
    GS::isFinish = 8;
    GS::TIME_LEVEL = 0;
    GS::Current_Coins = 60;
    PlayerController* waiting = placeCustomer(0);
    waiting->isOrder = true;
    waiting->idFood = {1, 0, 0};
    // One above TIME_CUS, rather than 0, is what puts this customer past its patience.
    waiting->_timeLeft = static_cast<float>(GS::TIME_CUS) + 1;
    frames(1);
    // The remaining checks mean nothing unless the win was decided in this frame, so a failure
    // ends the test.
    ASSERT_TRUE(shown(manage()._gameWin));
    frames(3);
    EXPECT_FALSE(PlayerController::hungry) << "the customer waits: the level is over";
    // Whatever shows the lost screen now finds it closed again at once.
    GameLost::errorPlay = true;
    manage()._gameLose->setActive(true);
    EXPECT_FALSE(shown(manage()._gameLose));
    manage().CheckGameOver();
    frames(2);
    EXPECT_FALSE(shown(manage()._gameLose));
    // Unchanged lives and a lost count of 0 show that the lost screen's brief activation was not
    // booked as a defeat.
    EXPECT_EQ(GameConstan::GetHeart(), 5);
    EXPECT_EQ(store().getInt("indextGameLost"), 0);
    EXPECT_FALSE(customers().empty()) << "nor are the customers cleared";
}

}  // namespace
}  // namespace test
