// The shared level pick: the level's rows, its restaurant's own pan, plate and drink keys, its kitchen.
#include <gtest/gtest.h>

#include <string>

#include "CoreHarness.h"
#include "core/GameSetting.h"
#include "core/LevelQueries.h"
#include "core/RestaurantProfile.h"
#include "level/LevelPick.h"
#include "map/LoadData.h"

namespace {

using S = GameSetting;

// prepare() finds the restaurant a level belongs to, reads the level's rows and that restaurant's
// stored counts into the static GameSetting fields, and returns the number of the kitchen scene,
// or -1 when no restaurant has the level. The statics outlive a test, so each test sets the ones
// it relies on.
class LevelPickTest : public test::CoreHarness {};

TEST_F(LevelPickTest, LoadsTheRowsAndTheCountsOfTheLevelsOwnRestaurant) {
    test::writeLevelDatabase(contentDir() / "Skilloro5.db", 11);
    // Each restaurant's keys hold its number and the position: restaurant 3's plate count 32.
    for (int r = 1; r <= 7; ++r) {
        const RestaurantProfile& p = *RestaurantProfile::of(r);
        for (int i = 0; i < 4; ++i) store().setInt(p.countKeys[static_cast<std::size_t>(i)], 10 * r + i);
        // Restaurant 2 uses the same drink key as restaurant 1. Writing it here would replace 19
        // with 29 and break the expectation for levels 1 and 45.
        if (r != 2) store().setInt(p.drinkKey, 10 * r + 9);
    }
    struct Case {
        int level, scene, countsOf, drink;
    };
    // Level 45 belongs to restaurant 2: the counts become 20, 21, 22 and 23, the drink is 19 from
    // the shared key, and the kitchen is scene 6.
    for (const Case& c : {Case{1, 3, 1, 19}, Case{45, 6, 2, 19}, Case{71, 8, 3, 39}, Case{280, 16, 7, 79}}) {
        SCOPED_TRACE(c.level);
        S::CUS_NUM = 0;
        EXPECT_EQ(LevelPick::prepare(c.level, LevelQueries::shared()), c.scene);
        EXPECT_EQ(S::Num_Levels, c.level);
        EXPECT_EQ(S::CUS_NUM, 11) << "the level's row is read";
        EXPECT_EQ(S::Round_Pan_Num, 10 * c.countsOf);
        EXPECT_EQ(S::Dish_Bugger_Num, 10 * c.countsOf + 1);
        EXPECT_EQ(S::Square_Pan_Num, 10 * c.countsOf + 2);
        EXPECT_EQ(S::Dish_Hotdog_Num, 10 * c.countsOf + 3);
        EXPECT_EQ(S::CokeUp, c.drink) << "restaurants 1 and 2 share \"CokeUp\"";
    }
}

TEST_F(LevelPickTest, AbsentKeysGiveOneAndALevelOutsideTheRestaurantsChangesNothing) {
    test::writeLevelDatabase(contentDir() / "Skilloro5.db", 11);
    // No count has been stored in this test, so the values checked below are the defaults. Level
    // 100 opens the same scene as level 71 above.
    EXPECT_EQ(LevelPick::prepare(100, LevelQueries::shared()), 8);
    for (int v : {S::Round_Pan_Num, S::Dish_Bugger_Num, S::Square_Pan_Num, S::Dish_Hotdog_Num, S::CokeUp})
        EXPECT_EQ(v, 1);
    for (int level : {0, 281}) {
        S::Num_Levels = 100;
        // 3 differs from the default of 1, so a rejected level that still loaded its counts would
        // be noticed.
        S::Round_Pan_Num = S::CokeUp = 3;
        EXPECT_EQ(LevelPick::prepare(level, LevelQueries::shared()), -1);
        EXPECT_EQ(S::Num_Levels, 100);
        EXPECT_EQ(S::Round_Pan_Num, 3);
        EXPECT_EQ(S::CokeUp, 3);
    }
}

TEST_F(LevelPickTest, AReloadWithoutAMapReadsThroughTheProcessWideQueries) {
    test::writeLevelDatabase(contentDir() / "Skilloro5.db", 11);
    // Another test may have left a map's queries published here; null is the state in which
    // queries() has to fall back to the shared object.
    LoadData::instance = nullptr;
    // reload() takes no level but uses the one left in Num_Levels, so 45 must lead to scene 6
    // again.
    S::Num_Levels = 45;
    S::CUS_NUM = 0;
    EXPECT_EQ(&LevelPick::queries(), &LevelQueries::shared());
    EXPECT_EQ(LevelPick::reload(), 6);
    EXPECT_EQ(S::CUS_NUM, 11);
}

}  // namespace
