// The level queries on small databases: positions, last row wins, no row keeps, truncation, outliving the map.
#include <gtest/gtest.h>

#include "CoreHarness.h"
#include "core/GameSetting.h"
#include "core/LevelQueries.h"
#include "map/LoadData.h"

namespace {

namespace fs = std::filesystem;
using S = GameSetting;

// The queries return little themselves: they write into the static GameSetting fields, which keep
// their values from test to test. The tests therefore set those fields to a marker first and then
// look at which of them changed.
class LevelQueriesTest : public test::CoreHarness {
protected:
    // This is the one object shared by the process, so what it remembers, such as the last result
    // in gtri, also survives from one test to the next.
    LevelQueries& q = LevelQueries::shared();

    // The extra statements change or add to the standard rows, so a test lists just the values it
    // cares about. It must be called before the first query of a test.
    void usePacked(const std::vector<std::string>& extraSql = {}) {
        test::writeLevelDatabase(contentDir() / "Skilloro5.db", 11, 280, extraSql);
    }
    void setSentinels() {
        // -7 is a value that no test stores, so a field that still holds it was not written.
        S::CUS_NUM = S::TIME_LEVEL = S::TIME_CUS = S::STAR1 = S::STAR2 = S::STAR3 = S::STAR = S::NUM_FOOD =
            S::isFinish = S::FoodID1 = S::FoodID2 = S::FoodID3 = -7;
        // The list gets two elements because the tests read index 1 even when the query found no
        // row to fill it.
        S::ListTimeCusRandom = {-7.0f, -7.0f};
    }
    void loadLevel(int n) {
        // The three loaders report true for a level without rows as well; false is kept for a
        // query that could not be carried out.
        EXPECT_TRUE(q.LoadInfoGameplay(n));
        EXPECT_TRUE(q.LoadTimeCharacterRandom(n));
        EXPECT_TRUE(q.LoadFood(n));
    }
};

TEST_F(LevelQueriesTest, ReadsEachFieldFromItsPosition) {
    // The replaced values differ within each table, so two columns read in the wrong order would
    // be caught. The 0 for FOOD2 is a real value that has to be stored, not one to skip.
    usePacked({"UPDATE GamePlay SET STAR=2, ORDER_KINDS=9 WHERE LEVELS=40",
               "UPDATE TimeInitCus SET ARRIVAL_MIN=3.25, ARRIVAL_MAX=6.5 WHERE LEVELS=40",
               "UPDATE Food SET FOOD1=4, FOOD2=0, FOOD3=1 WHERE LEVELS=40"});
    setSentinels();
    loadLevel(40);
    EXPECT_EQ(S::TIME_LEVEL, 140);
    EXPECT_EQ(S::CUS_NUM, 11);
    EXPECT_EQ(S::STAR1, 50);
    EXPECT_EQ(S::STAR2, 60);
    EXPECT_EQ(S::STAR3, 70);
    EXPECT_EQ(S::TIME_CUS, 25);
    EXPECT_EQ(S::NUM_FOOD, 9);
    // For level 40 this is 1 + 10 = 11, a value from the standard rows that changes with the
    // level.
    EXPECT_EQ(S::isFinish, 1 + 40 % 15);
    EXPECT_EQ(S::STAR, 2);
    EXPECT_FLOAT_EQ(S::ListTimeCusRandom[0], 3.25f);
    EXPECT_FLOAT_EQ(S::ListTimeCusRandom[1], 6.5f);
    EXPECT_EQ(S::FoodID1, 4);
    EXPECT_EQ(S::FoodID2, 0);
    EXPECT_EQ(S::FoodID3, 1);
}

TEST_F(LevelQueriesTest, ALevelWithoutRowsKeepsTheRecord) {
    usePacked();
    // 0 and 281 lie directly outside the 280 levels, and -1 checks a negative number.
    for (int level : {0, 281, -1}) {
        setSentinels();
        loadLevel(level);
        for (int f : {S::CUS_NUM, S::TIME_LEVEL, S::TIME_CUS, S::STAR1, S::STAR2, S::STAR3, S::STAR, S::NUM_FOOD,
                      S::isFinish, S::FoodID1, S::FoodID2, S::FoodID3})
            EXPECT_EQ(f, -7) << "level " << level;
        EXPECT_FLOAT_EQ(S::ListTimeCusRandom[1], -7.0f) << "level " << level;
    }
}

TEST_F(LevelQueriesTest, TheLastOfSeveralRowsWins) {
    // Counting from 0, the values after the level are the time at 1, the customers at 2, the star
    // marks at 3 to 5, the customer time at 6, NUM_FOOD at 12, isFinish at 13 and STAR at 15.
    // Level 7 already has a standard row, so each table now holds two for it, and the later one
    // must overwrite what the first one set.
    usePacked({"INSERT INTO GamePlay VALUES (7, 99, 98, 1, 2, 3, 40.0, 0,0,0,0,0, 17, 15, 0, 3, 0)",
               "INSERT INTO TimeInitCus VALUES (7, 0, 1.5, 2.5)", "INSERT INTO Food VALUES (7, 3, 1, 0)"});
    setSentinels();
    loadLevel(7);
    EXPECT_EQ(S::TIME_LEVEL, 99);
    EXPECT_EQ(S::CUS_NUM, 98);
    EXPECT_EQ(S::TIME_CUS, 40);
    EXPECT_EQ(S::NUM_FOOD, 17);
    EXPECT_EQ(S::isFinish, 15);
    EXPECT_EQ(S::STAR, 3);
    EXPECT_FLOAT_EQ(S::ListTimeCusRandom[0], 1.5f);
    EXPECT_FLOAT_EQ(S::ListTimeCusRandom[1], 2.5f);
    EXPECT_EQ(S::FoodID1, 3);
    EXPECT_EQ(S::FoodID3, 0);
}

TEST_F(LevelQueriesTest, CustomerTimeIsTruncatedTowardZero) {
    struct Case {
        double stored;
        int expected;
    };
    // The fraction is dropped, not rounded: 12.9 gives 12, and -1.5 gives -1 where rounding down
    // would give -2. A value too large for an int stops at the highest one, 2147483647, as 1e12
    // shows.
    const Case cases[] = {{12.9, 12}, {12.0, 12}, {7.999, 7}, {0.4, 0}, {-1.5, -1}, {25, 25}, {1e12, 2147483647}};
    std::vector<std::string> sql;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        sql.push_back("UPDATE GamePlay SET CUSTOMER_TIME=" + std::to_string(cases[i].stored) +
                      " WHERE LEVELS=" + std::to_string(100 + i));
    // Case i is stored at level 100 + i, so one database serves all cases; 1e12, for instance,
    // sits at level 106.
    usePacked(sql);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        ASSERT_TRUE(q.LoadInfoGameplay(int(100 + i)));
        EXPECT_EQ(S::TIME_CUS, cases[i].expected) << cases[i].stored;
    }
}

TEST_F(LevelQueriesTest, LevelNumbersMatchAnIntegerColumnAsTheQuotedTextDid) {
    // Bound integers must select the same rows as the old "LEVELS='N'" text, for any column affinity.
    for (const char* type : {"INTEGER", "TEXT", "NUMERIC"}) {
        // The type of an existing column cannot simply be changed in SQLite, so the table is
        // copied into one with the wanted type and takes over the old name. In a TEXT column the
        // level is stored as '12', and SQLite converts the bound number to text before comparing.
        std::string create = std::string("CREATE TABLE Food2 (LEVELS ") + type + ", FOOD1, FOOD2, FOOD3)";
        usePacked({create, "INSERT INTO Food2 SELECT * FROM Food", "DROP TABLE Food",
                   "ALTER TABLE Food2 RENAME TO Food", "UPDATE Food SET FOOD1=3 WHERE LEVELS=12"});
        // Without this the copy from the previous pass would be read again, and the new column
        // type would never be tried.
        fs::remove(dataDir() / "Skilloro5.db");
        S::FoodID1 = -7;
        ASSERT_TRUE(q.LoadFood(12)) << type;
        EXPECT_EQ(S::FoodID1, 3) << type;
    }
}

TEST_F(LevelQueriesTest, TimerCookReadsRestaurantOnesUpgradeTableAndKeepsTheLastResultWithoutARow) {
    // Restaurant 2's table is filled with 99, so a lookup in the wrong table cannot give the
    // expected numbers.
    usePacked(
        {"UPDATE Upgrade SET RankValue=5 WHERE IdProduct=2 AND Rank=1", "UPDATE UpgradeRestaurant2 SET RankValue=99"});
    EXPECT_EQ(q.TimerCook(1, 1), 7);
    EXPECT_EQ(q.TimerCook(2, 1), 5);
    // A miss does not report itself: the caller gets the last value found, here the 5 from product
    // 2. The order of these calls therefore matters.
    EXPECT_EQ(q.TimerCook(9, 1), 5) << "no such row: the previous result";
    EXPECT_EQ(q.TimerCook(1, 4), 5);
    EXPECT_EQ(q.gtri, 5);
}

TEST_F(LevelQueriesTest, UpgradeRowReadsEveryColumnFromTheTableOfTheRestaurantAsked) {
    // The table of restaurant r is at index r - 1, and the first one carries no number in its
    // name.
    const char* tables[] = {"Upgrade",           "UpgradeRestaurant2", "UpgradeRestaurant3", "UpgradeRestaurant4",
                            "UpgradeRestaurant5", "UpgradeRestaurant6", "UpgradeRestaurant7"};
    // The marks are built from the restaurant's number. For restaurant 3 they are 30, 300, 3,
    // "Item of 3" and 1, so both a wrong table and a mixed-up column show in the comparison.
    std::vector<std::string> marks;
    for (int r = 1; r <= 7; ++r)
        marks.push_back(std::string("UPDATE ") + tables[r - 1] + " SET RankValue=" + std::to_string(10 * r) +
                        ", PriceCoin=" + std::to_string(100 * r) + ", LevelUnlock=" + std::to_string(r) +
                        ", ItemName='Item of " + std::to_string(r) + "', PriceGem=" + std::to_string(r % 2) +
                        " WHERE IdProduct=2 AND Rank=3");
    usePacked(marks);
    for (int r = 1; r <= 7; ++r) {
        SCOPED_TRACE(r);
        std::optional<UpgradeRow> row = q.upgradeRow(r, 2, 3);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->IdProduct, 2);
        EXPECT_EQ(row->Rank, 3);
        EXPECT_EQ(row->RankValue, 10 * r);
        EXPECT_EQ(row->PriceCoin, 100 * r);
        EXPECT_EQ(row->LevelUnlock, r);
        EXPECT_EQ(row->ItemName, "Item of " + std::to_string(r));
        EXPECT_EQ(row->PriceGem, r % 2);
        // The update was limited to rank 3, so rank 2 still has the standard 6; a query that
        // ignored the rank would return the mark.
        EXPECT_EQ(q.upgradeRow(r, 2, 2)->RankValue, 6) << "the other ranks stay";
    }
    // Unlike TimerCook, a miss gives an empty result here and not the previous row, so callers
    // have to test it before use.
    EXPECT_FALSE(q.upgradeRow(1, 9, 1)) << "no such product";
    for (int r : {0, 8, -1}) EXPECT_FALSE(q.upgradeRow(r, 2, 3)) << "no restaurant " << r;
}

TEST_F(LevelQueriesTest, ArrivalListTakesEveryColumnFromPositionTwoAndFillsEmptyOnes) {
    // The added column lands at position 4, so the list for level 3 has three entries: the
    // minimum, the maximum and the extra one. A reader with a fixed number of columns would miss
    // the 9.75.
    usePacked({"ALTER TABLE TimeInitCus ADD COLUMN EXTRA REAL",
               "UPDATE TimeInitCus SET ARRIVAL_MAX=NULL, EXTRA=9.75 WHERE LEVELS=3"});
    ASSERT_TRUE(q.LoadTimeCharacter(3));
    ASSERT_EQ(S::ListTimeCus.size(), 3u);
    EXPECT_FLOAT_EQ(S::ListTimeCus[0], 4.5f);
    // An empty column keeps its place in the list and is given 5, 6 or 7, so the test accepts each
    // of the three.
    EXPECT_TRUE(S::ListTimeCus[1] == 5.0f || S::ListTimeCus[1] == 6.0f || S::ListTimeCus[1] == 7.0f)
        << S::ListTimeCus[1];
    EXPECT_FLOAT_EQ(S::ListTimeCus[2], 9.75f);
}

TEST_F(LevelQueriesTest, MissionProgressMatchesContainedTextAndTakesTheLargestGoal) {
    // A and B both contain "SERVE". B has the larger goal, 50 against 10, so its progress of 8 is
    // the answer and not A's 4.
    usePacked({"INSERT INTO MISSION VALUES ('A', 'SERVE 10 customers', 0, 0, 4, 10, 0, 0)",
               "INSERT INTO MISSION VALUES ('B', 'SERVE 50 customers', 0, 0, 8, 50, 0, 0)",
               "INSERT INTO MISSION VALUES ('C', 'Chef''s DRINK', 0, 0, 2, 30, 0, 0)"});
    EXPECT_EQ(q.GetCurResult("SERVE"), 8);
    EXPECT_EQ(q.GetCurResult("Chef's"), 2);
    // As with TimerCook, a text that matches nothing returns the result of the call before it, so
    // this line depends on the one above.
    EXPECT_EQ(q.GetCurResult("nothing like it"), 2) << "no row: the previous result";
}

TEST_F(LevelQueriesTest, QueriesStillAnswerAfterTheMapThatPublishedThemIsGone) {
    usePacked();
    addScene(2, "SceneMap", [](eng::Scene& scene) { scene.createRoot("LevelList")->addComponent<LoadData>(); });
    addScene(3, "SceneGameplay", [](eng::Scene& scene) { scene.createRoot("GameController"); });
    // Cleared first, so that the check after loading proves it was the map scene that published
    // the queries.
    LoadData::instance = nullptr;
    loadScene(2);
    frames(1);
    ASSERT_EQ(LoadData::instance, &LevelQueries::shared());
    EXPECT_EQ(&find("LevelList")->getComponent<LoadData>()->database(), LoadData::instance);

    engine().scenes().load(3);
    frames(2);
    // The map object must really be gone, otherwise the query below would prove nothing. It still
    // works because the published pointer leads to the process-wide object and not to something
    // the map component owns.
    ASSERT_EQ(find("LevelList"), nullptr);
    S::CUS_NUM = -7;
    EXPECT_TRUE(LoadData::instance->LoadInfoGameplay(5));
    EXPECT_EQ(S::CUS_NUM, 11);
}

}  // namespace
