// The HUD's fixed tables: the goal bar's zones, the lost screen's ratio, stars and bonus bands, reload scenes.
#include <gtest/gtest.h>

#include <cmath>

#include "core/GameSetting.h"
#include "hud/GameWin.h"
#include "hud/GoalBar.h"
#include "hud/GoalIcons.h"
#include "hud/LevelReload.h"

namespace {

// Checks the HUD's static lookup and ratio functions against literal rows, without building a
// scene. Rows sit on both sides of the boundaries, so a comparison that slips by one fails at a
// named value. The functions get their input as arguments, except the star count, which also
// depends on the shared star thresholds and needs them set first.
TEST(GoalTables, TheGoalBarFillsByZoneAndNeverDividesByAZeroThreshold) {
    struct Case {
        int v, s1, s2, s3;
        float fill;
        int stars;
    };
    // Below the first threshold the fill is 0.6 * v / s1, so 5 of 10 gives 0.3. The next two zones
    // add up to 0.15 each: 19 gives 0.6 + 0.15 * 9 / 10 = 0.735, and 29 gives 0.885. From the
    // third threshold on it is v / s3, so 30 gives 1.0 and 45 gives 1.5; the fill is not clamped,
    // and -3 gives -0.18. The third threshold outranks the others: 5 against 10/20/0 already earns
    // three stars.
    const Case cases[] = {
        {10, 10, 20, 30, 0.6f, 1},   {19, 10, 20, 30, 0.735f, 1}, {20, 10, 20, 30, 0.75f, 2},
        {29, 10, 20, 30, 0.885f, 2}, {30, 10, 20, 30, 1.0f, 3},   {45, 10, 20, 30, 1.5f, 3},
        {5, 10, 20, 30, 0.3f, 0},    {0, 10, 20, 30, 0.0f, 0},    {-3, 10, 20, 30, -0.18f, 0},
        // Thresholds of 0 or less: reached means full, short means empty; never NaN.
        {0, 0, 0, 0, 1.0f, 3},       {-1, 0, 0, 0, 0.0f, 0},      {5, 10, 20, 0, 1.0f, 3},
        {-2, -1, 5, 9, 0.0f, 0},     {0, 0, 10, 20, 0.6f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v << " of " << c.s1 << "/" << c.s2 << "/" << c.s3);
        const GoalBar::Zone z = GoalBar::zone(c.v, c.s1, c.s2, c.s3);
        EXPECT_FALSE(std::isnan(z.fill));
        EXPECT_NEAR(z.fill, c.fill, 1e-5);
        EXPECT_EQ(z.stars, c.stars);
    }
    // Just below the third threshold the bar stays under 0.9.
    EXPECT_LT(GoalBar::zone(149, 50, 100, 150).fill, 0.9f);
}

TEST(GoalTables, TheLostScreensBarIsTheCounterOverTheFirstThresholdWithinZeroToOne) {
    struct Case {
        int v, limit;
        float fill;
    };
    // Unlike the goal bar's fill, this ratio is clamped: -15 of 50 gives 0 and 80 of 50 gives 1. A
    // limit of 0 or less is compared and not divided by, so 0 of 0 is full and -1 of 0 is empty.
    const Case cases[] = {{25, 50, 0.5f}, {-15, 50, 0}, {80, 50, 1}, {0, 0, 1}, {-1, 0, 0}, {3, -2, 1}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(GoalBar::ratio(c.v, c.limit), c.fill) << c.v << "/" << c.limit;
}

TEST(GoalTables, StarsComeFromTheSecondAndThirdThresholds) {
    GameSetting::STAR1 = 50, GameSetting::STAR2 = 100, GameSetting::STAR3 = 150;
    // A counter of 0 still gives one star although STAR1 is 50, so this function does not tell
    // whether the level was won; the caller must know that already.
    const std::pair<int, int> cases[] = {{50, 1}, {99, 1}, {100, 2}, {149, 2}, {150, 3}, {400, 3}, {0, 1}};
    for (auto [counter, stars] : cases) EXPECT_EQ(GameWin::starsFor(counter), stars) << counter;
}

TEST(GoalTables, TheStarBonusRisesByLevelBandAndItsBoundariesCloseTheirBand) {
    struct Case {
        int level, two, three, gems;
    };
    // Coins and gems change at different levels. Coins rise after 20, 60, 100 and 200, gems after
    // 90 and 180, so from level 90 to 91 the coins stay at 100 and 300 while the gems go from 1 to
    // 2.
    const Case cases[] = {
        {1, 25, 70, 1},     {19, 25, 70, 1},    {20, 25, 70, 1},    {21, 50, 150, 1},   {60, 50, 150, 1},
        {61, 100, 300, 1},  {89, 100, 300, 1},  {90, 100, 300, 1},  {91, 100, 300, 2},  {100, 100, 300, 2},
        {101, 200, 500, 2}, {180, 200, 500, 2}, {181, 200, 500, 3}, {200, 200, 500, 3}, {201, 400, 800, 3},
        {280, 400, 800, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(GameWin::twoStarCoins(c.level), c.two);
        EXPECT_EQ(GameWin::threeStarCoins(c.level), c.three);
        EXPECT_EQ(GameWin::threeStarGems(c.level), c.gems);
    }
}

TEST(GoalTables, EachLevelReloadsItsRestaurantsGameplayScene) {
    // Both ends of each restaurant's range are listed, such as 30 giving scene 3 and 31 giving 6.
    // Levels outside 1 to 280 give 0.
    const std::pair<int, int> cases[] = {{1, 3},    {30, 3},   {31, 6},   {70, 6},   {71, 8},  {120, 8},
                                         {121, 10}, {160, 10}, {161, 12}, {175, 12}, {200, 12}, {201, 14},
                                         {240, 14}, {241, 16}, {245, 16}, {280, 16}, {0, 0},   {281, 0}};
    for (auto [level, scene] : cases) EXPECT_EQ(LevelReload::gameplayScene(level), scene) << level;
}

TEST(GoalTables, GoalIconsFollowTheCounterTheRuleAndTheLimit) {
    struct Case {
        int type;
        const char* counter;  // "" keeps the scene's coin
        const char* rule;
        const char* limit;
    };
    // Types outside 1 to 15, here 0 and 16, give three empty strings. Type 1 has an empty counter
    // and rule but still names a limit icon.
    const Case cases[] = {
        {1, "", "", "Icon/people-icon"},
        {2, "", "", "Icon/timer"},
        {3, "Icon/heart", "", "Icon/people-icon"},
        {4, "Icon/dish-spoon", "", "Icon/people-icon"},
        {5, "", "Icon/no-angry", "Icon/people-icon"},
        {6, "", "Icon/no-fire", "Icon/timer"},
        {7, "", "Icon/icontr", "Icon/timer"},
        {8, "", "Icon/no-angry", "Icon/timer"},
        {9, "", "Icon/icontr", "Icon/people-icon"},
        {10, "Icon/heart", "", "Icon/timer"},
        {11, "", "Icon/no-fire", "Icon/people-icon"},
        {12, "Icon/dish-spoon", "Icon/icontr", "Icon/people-icon"},
        {13, "Icon/heart", "Icon/no-angry", "Icon/people-icon"},
        {14, "Icon/dish-spoon", "Icon/no-angry", "Icon/people-icon"},
        {15, "Icon/heart", "Icon/icontr", "Icon/people-icon"},
        {0, "", "", ""},
        {16, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(GoalIcons::counter(c.type), c.counter);
        EXPECT_EQ(GoalIcons::rule(c.type), c.rule);
        EXPECT_EQ(GoalIcons::limit(c.type), c.limit);
    }
}

}  // namespace
