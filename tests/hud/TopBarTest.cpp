// The level top bar on the real gameplay scene: goal bar, star marks, goal text, clamps and star bursts.
#include <string>

#include "core/GameSetting.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "hud/TopBar.h"
#include "level/LevelFixture.h"
#include "scenes/LevelTemplates.h"

namespace test {
namespace {

using GS = GameSetting;

// Sets the goal type and a counter directly, calls the matching update on the live top bar and
// reads back the fill, marks and text. The star thresholds are fixed at 10, 20 and 30 before the
// level starts, and customer arrivals are stopped so that play does not alter the counters in
// between. Since the counters are static, a test that needs a fresh bar starts the level again.
class TopBarTest : public LevelFixture {
protected:
    void SetUp() override {
        scenes::registerLevelTemplates(engine().resources());
        GS::STAR1 = 10, GS::STAR2 = 20, GS::STAR3 = 30;
        startLevel();
        stopArrivals();
    }
    TopBar& bar() { return *TopBar::instance; }
    bool lit(const eng::Ref<eng::Image>& mark) { return mark->sprite.path == "StarFull"; }
    // Each lit mark adds 1, giving 0 to 3.
    int litMarks() { return lit(bar().imgStar1) + lit(bar().imgStar2) + lit(bar().imgStar3); }
    // Counts the burst clones still attached under a mark, so the number drops once they are
    // removed.
    static int bursts(const eng::Ref<eng::Image>& mark) {
        int n = 0;
        for (std::size_t i = 0; i < mark->gameObject()->childCount(); ++i)
            n += mark->gameObject()->child(i)->name() == "StarPartical(Clone)";
        return n;
    }
};

TEST_F(TopBarTest, EachCounterDrawsTheBarTheMarksAndTheTextItsOwnWay) {
    enum class Update { Coin, Gem, Heart };
    struct Case {
        Update update;
        int goalType, counter;
        float fill;
        int marks;
        const char* text;
        // Coins and gems below zero are written back as 0, while hearts keep their negative value
        // and show it, as in "-1/10".
        int counterAfter;
    };
    // The fill is 0.6 at the first star and 0.75 at the second, and rises evenly between them: 19
    // gives 0.6 + 9 * 0.015 = 0.735. The text keeps the first threshold after the slash even when
    // the count is past it.
    const Case cases[] = {
        {Update::Coin, 1, 10, 0.6f, 1, "10/10", 10},   {Update::Coin, 1, 19, 0.735f, 1, "19/10", 19},
        {Update::Coin, 2, 20, 0.75f, 2, "20/10", 20},  {Update::Coin, 8, 30, 1.0f, 3, "30/10", 30},
        {Update::Coin, 11, -3, 0.0f, 0, "0/10", 0},    {Update::Gem, 4, 20, 0.75f, 2, "20/10", 20},
        {Update::Gem, 12, -2, 0.0f, 0, "0/10", 0},     {Update::Heart, 3, 30, 1.0f, 3, "30/10", 30},
        {Update::Heart, 15, -1, 0.0f, 0, "-1/10", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "goal " << c.goalType << " counter " << c.counter);
        GS::isFinish = c.goalType;
        // The goal type is set before the restart and the counter after it, so the update under
        // test is what draws the value.
        startLevel();
        switch (c.update) {
        case Update::Coin:
            GS::Current_Coins = c.counter;
            bar().updateProgressCoin();
            EXPECT_EQ(GS::Current_Coins, c.counterAfter);
            break;
        case Update::Gem:
            GS::Current_Gems = c.counter;
            bar().updateProgressGem();
            EXPECT_EQ(GS::Current_Gems, c.counterAfter);
            break;
        case Update::Heart:
            GS::Current_Heart = c.counter;
            bar().updateProgressHeart();
            EXPECT_EQ(GS::Current_Heart, c.counterAfter);
            break;
        }
        EXPECT_NEAR(bar().imgCoin->fillAmount(), c.fill, 1e-5);
        EXPECT_EQ(litMarks(), c.marks);
        EXPECT_EQ(bar().txtCoins->text, c.text);
    }
}

TEST_F(TopBarTest, EveryGoalStartsWithAnEmptyBarUnderZero) {
    for (int goal : {1, 4, 3}) {  // coins, dishes, hearts
        SCOPED_TRACE(goal);
        GS::isFinish = goal;
        startLevel();
        frames(1);
        EXPECT_EQ(bar().imgCoin->fillAmount(), 0.0f);
        EXPECT_EQ(bar().txtCoins->text, "0/10");
        EXPECT_EQ(litMarks(), 0);
    }
}

TEST_F(TopBarTest, CoinUpdatesOnOtherGoalsChangeNothing) {
    for (int type : {3, 4, 10, 12, 13, 14, 15}) {
        GS::isFinish = type;
        GS::Current_Coins = 25;
        // A fill of 0.2 is planted because 25 coins would never draw it; on a coin goal they would
        // light two marks.
        bar().imgCoin->setFillAmount(0.2f);
        bar().updateProgressCoin();
        EXPECT_FLOAT_EQ(bar().imgCoin->fillAmount(), 0.2f) << type;
        EXPECT_EQ(bar().txtCoins->text, "0/10") << type;
        EXPECT_EQ(litMarks(), 0) << type;
    }
}

TEST_F(TopBarTest, EveryCoinUpdatePastAThresholdShakesAndBurstsTheHighestMarkWhichStaysLitAfterAFall) {
    // Above 20 and below 30, so the second star is the highest one passed. No frame runs between
    // the updates, and earlier bursts are still there to be counted.
    GS::Current_Coins = 22;
    bar().updateProgressCoin();
    bar().updateProgressCoin();
    EXPECT_EQ(bursts(bar().imgStar2), 2);
    EXPECT_EQ(bursts(bar().imgStar1), 0);
    EXPECT_TRUE(eng::Tween::isTweening(bar().imgStar2->gameObject()));

    // 17 is past the first star only, so the new burst goes there while the second mark stays lit.
    // The fill does fall: 0.6 + 7 * 0.015 = 0.705.
    GS::Current_Coins = 17;  // a bin penalty
    bar().updateProgressCoin();
    EXPECT_EQ(litMarks(), 2);
    EXPECT_NEAR(bar().imgCoin->fillAmount(), 0.705f, 1e-5);
    EXPECT_EQ(bursts(bar().imgStar1), 1);

    GS::Current_Coins = 4;
    bar().updateProgressCoin();
    // Two bursts from 22 and one from 17 make 3; the update at 4 adds none.
    EXPECT_EQ(bursts(bar().imgStar1) + bursts(bar().imgStar2) + bursts(bar().imgStar3), 3) << "none below STAR1";
}

}  // namespace
}  // namespace test
