// The shipped level database through the game's own open procedure and queries, column by column.
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <cmath>

#include "CoreHarness.h"
#include "core/DatabaseFile.h"
#include "core/GameSetting.h"
#include "core/LevelQueries.h"

namespace {

namespace fs = std::filesystem;
using S = GameSetting;

// Holds the game's level queries against the database that the build produces. Before each test
// the file is copied into the harness's content folder, from where the game's own open procedure
// takes it to the data folder. The queries leave their results in GameSetting's static fields, and
// the tests compare these with columns read by name straight from the shipped file.
class ShippedDatabaseTest : public test::CoreHarness {
protected:
    const fs::path shipped = fs::path(GAME_SOURCE_DIR) / "content" / "Skilloro5.db";

    void SetUp() override {
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so a missing
        // database is reported once and not as a row of query errors.
        ASSERT_TRUE(fs::exists(shipped)) << "the build makes " << shipped;
        fs::copy_file(shipped, contentDir() / "Skilloro5.db");
    }
};

TEST_F(ShippedDatabaseTest, PassesTheCheckAndIsCopiedOnFirstUse) {
    EXPECT_EQ(DatabaseFile::problem(shipped), std::nullopt);
    ASSERT_NE(DatabaseFile::open(), nullptr);
    // Compared byte by byte, so opening the database must not alter the copy either.
    EXPECT_EQ(test::readBytes(dataDir() / "Skilloro5.db"), test::readBytes(shipped));
}

TEST_F(ShippedDatabaseTest, QueriesReadTheNamedColumnsOfEveryLevel) {
    LevelQueries& q = LevelQueries::shared();
    SQLite::Database db(shipped.string(), SQLite::OPEN_READONLY);
    // Every column is named, so the reference values do not depend on the order of columns in the
    // tables.
    SQLite::Statement named(db,
                            "SELECT g.LEVEL_TIME, g.CUSTOMER_COUNT, g.STAR1_GOAL, g.STAR2_GOAL, g.STAR3_GOAL,"
                            " g.CUSTOMER_TIME, g.ORDER_KINDS, g.GOAL_TYPE, g.STAR, t.ARRIVAL_MIN, t.ARRIVAL_MAX,"
                            " f.FOOD1, f.FOOD2, f.FOOD3 FROM GamePlay g JOIN TimeInitCus t ON t.LEVELS = g.LEVELS"
                            " JOIN Food f ON f.LEVELS = g.LEVELS WHERE g.LEVELS = ?");
    for (int n = 1; n <= DatabaseFile::kLevelCount; ++n) {
        // The three loads fill different fields of the same static settings, so all of them run
        // for level n before anything is compared.
        ASSERT_TRUE(q.LoadInfoGameplay(n) && q.LoadTimeCharacterRandom(n) && q.LoadFood(n)) << n;
        named.bind(1, n);
        ASSERT_TRUE(named.executeStep()) << n;
        EXPECT_EQ(S::TIME_LEVEL, named.getColumn(0).getInt()) << n;
        EXPECT_EQ(S::CUS_NUM, named.getColumn(1).getInt()) << n;
        EXPECT_EQ(S::STAR1, named.getColumn(2).getInt()) << n;
        EXPECT_EQ(S::STAR2, named.getColumn(3).getInt()) << n;
        EXPECT_EQ(S::STAR3, named.getColumn(4).getInt()) << n;
        // The time is cut towards zero, not rounded: 12.9 would give 12.
        EXPECT_EQ(S::TIME_CUS, int(std::trunc(named.getColumn(5).getDouble()))) << n;
        EXPECT_EQ(S::NUM_FOOD, named.getColumn(6).getInt()) << n;
        EXPECT_EQ(S::isFinish, named.getColumn(7).getInt()) << n;
        EXPECT_EQ(S::STAR, named.getColumn(8).getInt()) << n;
        EXPECT_FLOAT_EQ(S::ListTimeCusRandom[0], float(named.getColumn(9).getDouble())) << n;
        EXPECT_FLOAT_EQ(S::ListTimeCusRandom[1], float(named.getColumn(10).getDouble())) << n;
        EXPECT_EQ(S::FoodID1, named.getColumn(11).getInt()) << n;
        EXPECT_EQ(S::FoodID2, named.getColumn(12).getInt()) << n;
        EXPECT_EQ(S::FoodID3, named.getColumn(13).getInt()) << n;
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so the
        // next level needs this.
        named.reset();
    }
}

TEST_F(ShippedDatabaseTest, TheMapsCookTimeReadsFindTheirRows) {
    SQLite::Database db(shipped.string(), SQLite::OPEN_READONLY);
    for (int id : {1, 2}) {
        SQLite::Statement named(db, "SELECT RankValue FROM Upgrade WHERE IdProduct = ? AND Rank = 1");
        named.bind(1, id);
        ASSERT_TRUE(named.executeStep()) << id;
        // Overwritten first, so that a value left by the earlier id cannot pass for this one's
        // answer.
        LevelQueries::shared().gtri = -1;
        EXPECT_EQ(LevelQueries::shared().TimerCook(id, 1), named.getColumn(0).getInt()) << id;
    }
}

}  // namespace
