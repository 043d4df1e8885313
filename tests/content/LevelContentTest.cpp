// The rules the shipped level database must keep so that every level can be played and the game stays fair.
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "content/LevelContent.h"

namespace content {
namespace {

// Loads the database once for the whole suite and shares it read-only between the tests, since a
// load runs several hundred queries. If the file is missing, data_ stays null and the fatal
// assertion in SetUp() keeps each test body from running, so c() may dereference it there without
// a check.
class LevelContentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (std::filesystem::exists(databasePath())) data_ = std::make_unique<Content>(load(databasePath()));
    }
    static void TearDownTestSuite() { data_.reset(); }
    void SetUp() override { ASSERT_TRUE(data_) << "the build did not make " << databasePath(); }

    static const Content& c() { return *data_; }
    // Level n sits at index n - 1 and the end iterator is exclusive, so only the start is shifted
    // back: restaurant 2 copies indexes 30 to 69, levels 31 to 70.
    static std::vector<Level> levelsOf(int restaurant) {
        return {c().levels.begin() + firstLevel(restaurant) - 1, c().levels.begin() + lastLevel(restaurant)};
    }

private:
    static std::unique_ptr<Content> data_;
};

std::unique_ptr<Content> LevelContentTest::data_;

std::string where(const Level& l) { return "level " + std::to_string(l.level); }

// Rows are read with "select *" and a column number, so a moved column would not fail; it would be
// read as a different value. This pins the number, name and declared type of each column that is
// read by position. Columns marked -1 are found by name in the queries and may sit anywhere.
TEST_F(LevelContentTest, SchemaKeepsTheColumnPositionsTheGameReads) {
    struct Column {
        const char* table;
        int position;  // -1: any position
        const char* name;
        const char* type;
    };
    const Column columns[] = {
        {"GamePlay", -1, "LEVELS", "INTEGER"},      {"GamePlay", 1, "LEVEL_TIME", "INTEGER"},
        {"GamePlay", 2, "CUSTOMER_COUNT", "INTEGER"}, {"GamePlay", 3, "STAR1_GOAL", "INTEGER"},
        {"GamePlay", 4, "STAR2_GOAL", "INTEGER"},   {"GamePlay", 5, "STAR3_GOAL", "INTEGER"},
        {"GamePlay", 6, "CUSTOMER_TIME", "REAL"},   {"GamePlay", 12, "ORDER_KINDS", "INTEGER"},
        {"GamePlay", 13, "GOAL_TYPE", "INTEGER"},   {"GamePlay", 15, "STAR", "INTEGER"},
        {"GamePlay", -1, "UNLOCK", "INTEGER"},      {"TimeInitCus", -1, "LEVELS", "INTEGER"},
        {"TimeInitCus", 2, "ARRIVAL_MIN", "REAL"},  {"TimeInitCus", 3, "ARRIVAL_MAX", "REAL"},
        {"Food", -1, "LEVELS", "INTEGER"},          {"Food", 1, "FOOD1", "INTEGER"},
        {"Food", 2, "FOOD2", "INTEGER"},            {"Food", 3, "FOOD3", "INTEGER"},
        {"MISSION", 0, "TITLE", "TEXT"},            {"MISSION", 1, "CONTENT", "TEXT"},
        {"MISSION", 2, "COIN_REWARD", "INTEGER"},   {"MISSION", 3, "GEM_REWARD", "INTEGER"},
        {"MISSION", 4, "CUR_RESULT", "INTEGER"},    {"MISSION", 5, "FINISH_RESULT", "INTEGER"},
        {"MISSION", 6, "IS_FINISH", "INTEGER"},     {"MISSION", -1, "IS_DONE", "INTEGER"},
    };
    // The seven upgrade tables share one layout, so their columns are appended in a loop instead
    // of being listed seven times.
    std::vector<Column> all(std::begin(columns), std::end(columns));
    for (const char* t : {"Upgrade", "UpgradeRestaurant2", "UpgradeRestaurant3", "UpgradeRestaurant4",
                          "UpgradeRestaurant5", "UpgradeRestaurant6", "UpgradeRestaurant7"}) {
        all.push_back({t, -1, "IdProduct", "INTEGER"});
        all.push_back({t, -1, "Rank", "INTEGER"});
        all.push_back({t, 2, "RankValue", "INTEGER"});
        all.push_back({t, 3, "PriceCoin", "INTEGER"});
        all.push_back({t, 4, "LevelUnlock", "INTEGER"});
        all.push_back({t, 5, "ItemName", "TEXT"});
        all.push_back({t, 6, "PriceGem", "INTEGER"});
    }
    SQLite::Database db(databasePath(), SQLite::OPEN_READONLY);
    for (const auto& col : all) {
        // A table name cannot be a bound parameter, so it is joined into the text. Each result row
        // describes one column: field 0 is its position, 1 its name and 2 its declared type. An
        // unknown table gives no rows, which leaves `found` false and fails below.
        SQLite::Statement info(db, std::string("PRAGMA table_info(") + col.table + ")");
        bool found = false;
        while (info.executeStep()) {
            if (info.getColumn(1).getString() != col.name) continue;
            found = true;
            if (col.position >= 0) {
                EXPECT_EQ(info.getColumn(0).getInt(), col.position) << col.table << "." << col.name;
            }
            EXPECT_EQ(info.getColumn(2).getString(), col.type) << col.table << "." << col.name;
        }
        EXPECT_TRUE(found) << col.table << "." << col.name;
    }
}

// The two checks work together: 280 rows in the table and one row for each of the levels 1 to 280
// leave no room for a duplicate or for a row with a stray level number.
TEST_F(LevelContentTest, EveryLevelHasExactlyOneRowInEachLevelTable) {
    SQLite::Database db(databasePath(), SQLite::OPEN_READONLY);
    for (const char* table : {"GamePlay", "TimeInitCus", "Food"}) {
        EXPECT_EQ(db.execAndGet(std::string("select count(*) from ") + table).getInt(), kLevels) << table;
    }
    for (const Level& l : c().levels) {
        // Found through the game's quoted level number, so the INTEGER affinity of LEVELS matters.
        EXPECT_EQ(l.rowsGamePlay, 1) << where(l);
        EXPECT_EQ(l.rowsTimeInitCus, 1) << where(l);
        EXPECT_EQ(l.rowsFood, 1) << where(l);
        EXPECT_EQ(l.star, 0) << where(l);
    }
    // With the count on the next line, this makes level 1 the one level that ships with UNLOCK
    // set.
    EXPECT_EQ(db.execAndGet("select UNLOCK from GamePlay where LEVELS=1").getInt(), 1);
    EXPECT_EQ(db.execAndGet("select count(*) from GamePlay where UNLOCK<>0").getInt(), 1);
}

// The upper and lower bounds also keep each level inside the goal sets: a type outside 1 to 15
// belongs to no counter, and goalCeiling() would be 0 for it.
TEST_F(LevelContentTest, GoalTypesAreOneToFifteenAndEachIsUsed) {
    std::set<int> used;
    for (const Level& l : c().levels) {
        EXPECT_GE(l.goalType, 1) << where(l);
        EXPECT_LE(l.goalType, 15) << where(l);
        used.insert(l.goalType);
    }
    for (int g = 1; g <= 15; ++g) EXPECT_TRUE(used.count(g)) << "goal type " << g << " is never used";
}

// Ties the star goals to the earnings model, so changing a rank-1 price, an arrival time or an
// order mix can break a level's stars. With a ceiling of 231 coins, the third star may ask for at
// most 231 and the first for at most 173.
TEST_F(LevelContentTest, StarsRiseAndAreReachableWithRankOnePrices) {
    for (const Level& l : c().levels) {
        EXPECT_GT(l.star1, 0) << where(l);
        EXPECT_LT(l.star1, l.star2) << where(l);
        EXPECT_LT(l.star2, l.star3) << where(l);
        // Three stars within what perfect play reaches (coins, or the happy customers or dishes there
        // can be); one star leaves room for mistakes.
        const double ceiling = goalCeiling(c(), l);
        // Only names the unit in the failure text; the limits are the same for all three counters.
        const char* counter = coinGoal(l.goalType) ? "coins" : happyGoal(l.goalType) ? "happy customers" : "dishes";
        EXPECT_LE(l.star3, ceiling) << where(l) << ": " << counter;
        EXPECT_LE(l.star1, 0.75 * ceiling) << where(l) << ": " << counter;
    }
}

// Checks each level's timing against the rank-1 kitchen, so a player who has bought no upgrades
// can still keep up.
TEST_F(LevelContentTest, CustomersHavePatienceAndTheKitchenKeepsPace) {
    bool someCanGetAngry = false;
    for (const Level& l : c().levels) {
        const int r = restaurantOf(l.level);
        EXPECT_GT(l.customerTime, 0) << where(l);
        // Gathered over all levels and checked after the loop, because a single level with
        // patience above 25 s is enough.
        someCanGetAngry = someCanGetAngry || l.customerTime > 25;
        EXPECT_GT(l.arrivalMin, 0) << where(l);
        EXPECT_LE(l.arrivalMin, l.arrivalMax) << where(l);
        EXPECT_GT(l.levelTime, 0) << where(l);
        EXPECT_GT(l.customers, 0) << where(l);
        // Customers come no faster than a rank-1 kitchen and a quick player can serve them.
        EXPECT_LE(paceSecondsPerCustomer(c(), l), 0.8 * meanArrival(l)) << where(l);
        // A customer can wait for the slowest station twice over, so a busy pan never means a lost customer.
        double slowest = 0;
        for (char kind : std::string("ABDS")) {
            // Stations without orders are left out, so an unused one does not raise the patience
            // asked for. at() relies on orderStats() giving every kind an entry.
            if (orderStats(c(), l).count.at(kind) > 0) slowest = std::max(slowest, stationCycle(c(), r, kind));
        }
        // If the slowest station takes 8 s per item, customers must wait at least 16 s.
        EXPECT_GE(l.customerTime, 2 * slowest) << where(l);
    }
    EXPECT_TRUE(someCanGetAngry) << "no level lets a customer reach the angry mood (patience above 25 s)";
}

// The ranges are the tiers tierCodes() knows. A tier outside them gives no codes, so its slots
// would drop out of the order model without an error. Only restaurant 1 has a first main at tier
// 0; for the second main 0 means there is none.
TEST_F(LevelContentTest, FoodTiersStayInEachRestaurantsRange) {
    for (const Level& l : c().levels) {
        if (restaurantOf(l.level) == 1) {
            EXPECT_TRUE(l.food1 >= 0 && l.food1 <= 3) << where(l);
            EXPECT_TRUE(l.food2 >= 0 && l.food2 <= 2) << where(l);
        } else {
            EXPECT_TRUE(l.food1 >= 1 && l.food1 <= 4) << where(l);
            EXPECT_TRUE(l.food2 >= 0 && l.food2 <= 4) << where(l);
        }
        EXPECT_TRUE(l.food3 == 0 || l.food3 == 1) << where(l);
    }
}

// The limits follow from the order of templateKinds(): ids 1 to 5 use only 'A' and 'D', 'B' first
// appears at 6 and 'S' at 11. Inserting or moving a template means changing 5 and 10 here. The
// upper bound 18 is the last template; the model clamps larger values, so they have to be caught
// here.
TEST_F(LevelContentTest, OrderKindsFitTheFoodsOfTheLevel) {
    for (const Level& l : c().levels) {
        EXPECT_GE(l.orderKinds, 2) << where(l);
        EXPECT_LE(l.orderKinds, 18) << where(l);
        if (l.food2 == 0) {
            EXPECT_LE(l.orderKinds, 5) << where(l) << ": orders for a second main it has not got";
        }
        if (l.food3 == 0) {
            EXPECT_LE(l.orderKinds, 10) << where(l) << ": orders for a side it has not got";
        }
    }
}

// Compares the two independent models. In restaurant 3, for example, a taco tier of 2 needs
// product 10, which shows only once food1 reaches 2.
TEST_F(LevelContentTest, OrdersAskOnlyForWhatTheKitchenShows) {
    for (const Level& l : c().levels) {
        const auto visible = visibleProducts(l);
        for (int p : neededProducts(l)) EXPECT_TRUE(visible.count(p)) << where(l) << " needs product " << p;
    }
}

// Restaurants 1 and 2 have their own reveal levels; restaurants 3 to 7 share one pattern counted
// from their first level, so restaurant 3 brings in products 2, 4, 6 and 8 at level 72, 14 and 15
// at 73, 11 at 74 and 12 at 75.
TEST_F(LevelContentTest, IngredientsComeInAtTheLevelsThatRevealThem) {
    struct Reveal {
        int level;
        std::set<int> products;
    };
    std::vector<Reveal> reveals{{3, {2, 4, 5, 7}}, {6, {10}}, {7, {9}}, {8, {14, 15}}, {9, {13}}, {13, {12}},
                                {32, {2, 4, 6, 8}}, {33, {14, 15}}, {36, {12}}};
    for (int r = 3; r <= kRestaurants; ++r) {
        const int f = firstLevel(r);
        reveals.push_back({f + 1, {2, 4, 6, 8}});
        reveals.push_back({f + 2, {14, 15}});
        reveals.push_back({f + 3, {11}});
        reveals.push_back({f + 4, {12}});
    }
    for (const auto& reveal : reveals) {
        const Level& l = c().at(reveal.level);
        // Every restaurant starts with a kitchen of its own, so the search for an early appearance
        // begins at its first level and not at level 1.
        const int first = firstLevel(restaurantOf(reveal.level));
        for (int p : reveal.products) {
            // The revealed station is shown and ordered at its level, and neither before it.
            EXPECT_TRUE(visibleProducts(l).count(p)) << where(l) << " reveals product " << p;
            EXPECT_TRUE(neededProducts(l).count(p)) << where(l) << " reveals product " << p << " but orders none";
            for (int earlier = first; earlier < reveal.level; ++earlier) {
                EXPECT_FALSE(visibleProducts(c().at(earlier)).count(p))
                    << "level " << earlier << " shows product " << p << " before its reveal at " << reveal.level;
            }
        }
    }
    // Restaurant 2 reveals guacamole and chilli on buttons its kitchen shows from the start.
    for (const auto& [level, product] : {std::pair{34, 10}, std::pair{35, 11}}) {
        // These two cannot go in the reveal list above: restaurant 2 shows them from level 31, so
        // the check of the earlier levels would fail.
        EXPECT_TRUE(visibleProducts(c().at(level)).count(product)) << "level " << level;
    }
}

// Checks each lesson twice: its level must have the feature, and no earlier level may have it.
// That makes level 5 the first with a happy-customer goal and level 11 the first with a dish goal,
// and keeps levels 1 to 3 customer-limited, since the time limit is taught at 4. Moving a goal
// type in restaurant 1 usually means moving its lesson too.
TEST_F(LevelContentTest, TutorialLevelsHaveTheLessonsTheyTeach) {
    // Restaurant 1, levels 1 to 15: what each lesson needs of its level.
    struct Lesson {
        int level;
        const char* topic;
        // A plain function pointer, so the lambdas in the table must not capture anything.
        bool (*fits)(const Level&);
    };
    const Lesson lessons[] = {
        {1, "first burger and drink", [](const Level& l) { return l.customers >= 3; }},
        {4, "time limit", [](const Level& l) { return !customerLimited(l.goalType); }},
        {5, "happy customers", [](const Level& l) { return happyGoal(l.goalType); }},
        {10, "nobody may leave", [](const Level& l) { return noLeftRule(l.goalType); }},
        {11, "dishes", [](const Level& l) { return dishGoal(l.goalType); }},
        {12, "nothing may burn", [](const Level& l) { return noBurnRule(l.goalType); }},
        {15, "nothing in the bin", [](const Level& l) { return noBinRule(l.goalType); }},
    };
    for (const auto& lesson : lessons) EXPECT_TRUE(lesson.fits(c().at(lesson.level))) << lesson.topic;
    // No restaurant-1 level asks for a goal before the lesson that explains it.
    for (const auto& lesson : lessons) {
        // The lesson at level 1 has no earlier level, so this loop does not run for it.
        for (int level = 1; level < lesson.level; ++level) {
            const Level& l = c().at(level);
            EXPECT_FALSE(lesson.fits(l)) << where(l) << " comes before the lesson on " << lesson.topic;
        }
    }
    // The kitchen tutorials of every restaurant run on its first two levels: customer-limited, first tier,
    // the burrito (burger) line on day 1 and the taco (hot dog) line added on day 2 only outside restaurant 1.
    for (int r = 1; r <= kRestaurants; ++r) {
        const Level& day1 = c().at(firstLevel(r));
        const Level& day2 = c().at(firstLevel(r) + 1);
        // Restaurant 1 counts its first-main tiers from 0 and the others from 1, as in
        // tierCodes().
        const int firstTier = r == 1 ? 0 : 1;
        for (const Level* l : {&day1, &day2}) {
            EXPECT_TRUE(customerLimited(l->goalType)) << where(*l);
            EXPECT_EQ(l->food1, firstTier) << where(*l);
            EXPECT_EQ(l->food3, 0) << where(*l);
        }
        EXPECT_EQ(day1.food2, 0) << where(day1);
        EXPECT_EQ(day2.food2, r == 1 ? 0 : 1) << where(day2);
    }
}

// Compares the mean of a restaurant's first third with that of its last third, so single levels
// may go up and down as long as the trend holds. Restaurant 2 has 40 levels and 40 / 3 = 13:
// levels 31 to 43 against 58 to 70, with the 14 between them left out.
TEST_F(LevelContentTest, DifficultyRisesThroughEachRestaurant) {
    auto mean = [](const std::vector<Level>& ls, auto f) {
        // The start value must be 0.0: accumulate() takes its sum type from it, and an int would
        // cut off the fractions that passMark and pace consist of.
        return std::accumulate(ls.begin(), ls.end(), 0.0, [&](double s, const Level& l) { return s + f(l); }) /
               static_cast<double>(ls.size());
    };
    // Both measures are shares, not absolute numbers, so levels with different goals and kitchens
    // can be compared: a first star at 100 of a possible 200 coins is 0.5.
    auto passMark = [](const Level& l) { return l.star1 / goalCeiling(c(), l); };
    auto pace = [](const Level& l) { return paceSecondsPerCustomer(c(), l) / meanArrival(l); };
    for (int r = 1; r <= kRestaurants; ++r) {
        const auto all = levelsOf(r);
        const auto third = static_cast<std::ptrdiff_t>(all.size() / 3);
        const std::vector<Level> early(all.begin(), all.begin() + third), late(all.end() - third, all.end());
        EXPECT_LT(mean(early, passMark), mean(late, passMark)) << "restaurant " << r << ": pass mark";
        EXPECT_LT(mean(early, pace), mean(late, pace)) << "restaurant " << r << ": customer pace";
        EXPECT_LT(mean(early, [](const Level& l) { return l.orderKinds; }),
                  mean(late, [](const Level& l) { return l.orderKinds; }))
            << "restaurant " << r << ": order variety";
        // Turned round from the checks above, because a harder level has less patience.
        EXPECT_GT(mean(early, [](const Level& l) { return l.customerTime; }),
                  mean(late, [](const Level& l) { return l.customerTime; }))
            << "restaurant " << r << ": patience";
    }
    // The first levels of the game are gentle.
    for (int level = 1; level <= 5; ++level) {
        const Level& l = c().at(level);
        // Tighter than the general limits for all levels, which are 0.75 for the first star and
        // 0.8 for the pace.
        EXPECT_LE(passMark(l), 0.5) << where(l);
        EXPECT_LE(pace(l), 0.6) << where(l);
    }
}

// Product ids by what their RankValue means.
bool cookTimeProduct(int r, int id) { return id == 1 || id == 2 || (r >= 2 && id == 15); }
// The side's two products swap places: in restaurant 1 product 14 is a count and 15 a price, while
// later 14 is the price and 15 a cook time. Ids in neither group are sale prices.
bool countProduct(int r, int id) { return id == 3 || id == 4 || id == 16 || (r == 1 && id == 14); }

// 48 rows in a table plus a row for each of the 16 * 3 pairs rules out duplicates and stray ids,
// which the loader would otherwise let overwrite each other or never look up.
TEST_F(LevelContentTest, EveryProductHasRanksOneToThree) {
    SQLite::Database db(databasePath(), SQLite::OPEN_READONLY);
    for (int r = 1; r <= kRestaurants; ++r) {
        // Repeats the naming rule of the loader, whose helper is local to its own source file; the
        // two must change together.
        const std::string table = r == 1 ? "Upgrade" : "UpgradeRestaurant" + std::to_string(r);
        EXPECT_EQ(db.execAndGet("select count(*) from " + table).getInt(), kProducts * 3) << table;
        for (int id = 1; id <= kProducts; ++id) {
            for (int rank = 1; rank <= 3; ++rank) {
                const Rank& k = c().rank(r, id, rank);
                EXPECT_TRUE(k.present) << table << " product " << id << " rank " << rank;
                EXPECT_FALSE(k.name.empty()) << table << " product " << id << " rank " << rank;
                EXPECT_GE(k.priceGem, 0) << table << " product " << id << " rank " << rank;
            }
        }
    }
}

// What counts as an improvement depends on the product: cook times must fall, counts must be
// exactly 1, 2 and 3, and prices must rise.
TEST_F(LevelContentTest, RankValuesStartAtTheDefaultsAndImprove) {
    for (int r = 1; r <= kRestaurants; ++r) {
        for (int id = 1; id <= kProducts; ++id) {
            const int v1 = c().rank(r, id, 1).value, v2 = c().rank(r, id, 2).value, v3 = c().rank(r, id, 3).value;
            const std::string what = "restaurant " + std::to_string(r) + " product " + std::to_string(id);
            if (cookTimeProduct(r, id)) {
                // The main menu starts every cook time at 7 s; halving by integer division must leave > 0.
                EXPECT_EQ(v1, 7) << what;
                EXPECT_GT(v1, v2) << what;
                EXPECT_GT(v2, v3) << what;
                // The lowest value that survives the halving: 2 / 2 is 1, while 1 / 2 would be 0.
                EXPECT_GE(v3, 2) << what;
            } else if (countProduct(r, id)) {
                EXPECT_EQ(std::vector<int>({v1, v2, v3}), std::vector<int>({1, 2, 3})) << what;
            } else {
                // codePrice() adds up these rank-1 values, so a zero here would also lower every
                // star ceiling that rests on it.
                EXPECT_GE(v1, 1) << what << ": sells for nothing";
                EXPECT_LT(v1, v2) << what;
                EXPECT_LT(v2, v3) << what;
            }
        }
    }
}

// Keeps upgrades useful: rank 2 opens no earlier than the first order that needs the product, and
// rank 3 opens no later than the restaurant's last level.
TEST_F(LevelContentTest, RanksUnlockInsideTheirRestaurantOnceTheyAreUsed) {
    for (int r = 1; r <= kRestaurants; ++r) {
        // First level at which an order needs each product.
        std::map<int, int> firstNeeded;
        for (const Level& l : levelsOf(r)) {
            // emplace() leaves an existing entry alone, and levelsOf() runs in rising order, so
            // the first level stays. Assigning with [] would keep the last one instead.
            for (int p : neededProducts(l)) firstNeeded.emplace(p, l.level);
        }
        for (int id = 1; id <= kProducts; ++id) {
            const std::string what = "restaurant " + std::to_string(r) + " product " + std::to_string(id);
            // Fatal because at(id) below would throw for a product that has no entry.
            ASSERT_TRUE(firstNeeded.count(id)) << what << " is never needed";
            const Rank& two = c().rank(r, id, 2);
            const Rank& three = c().rank(r, id, 3);
            EXPECT_GE(two.levelUnlock, firstNeeded.at(id)) << what;
            EXPECT_GE(three.levelUnlock, two.levelUnlock) << what;
            EXPECT_LE(three.levelUnlock, lastLevel(r)) << what;
            // Coins must rise strictly from rank 2 to rank 3, while gems may stay equal, so a rank
            // can go without a gem price.
            EXPECT_GT(three.priceCoin, two.priceCoin) << what;
            EXPECT_GE(three.priceGem, two.priceGem) << what;
            // Placed last so that the free pan skips only the price check and still has to meet
            // the unlock and ordering rules above.
            if (r == 1 && id == 1) continue;  // the free second grill pan, below
            EXPECT_GT(two.priceCoin, 0) << what;
        }
    }
    // The upgrade tutorial at level 5 buys the second grill pan: it must be free and open by then.
    const Rank& pan = c().rank(1, 1, 2);
    EXPECT_EQ(pan.priceCoin, 0);
    EXPECT_EQ(pan.priceGem, 0);
    EXPECT_LE(pan.levelUnlock, 5);
}

TEST_F(LevelContentTest, MissionTitlesAndTextsAreUniqueAndNoSettingsKey) {
    // Without this an empty mission table would pass, as the loop below would check nothing.
    ASSERT_FALSE(c().missions.empty());
    // Titles and texts become settings keys; every fixed key is one word but these.
    const std::set<std::string> keysWithBlanks{"show ads", "show ads VideoForHeart", "show ads VideoEarn1Gem"};
    // One set holds both titles and texts, so a title may not match any mission's text either, its
    // own included.
    std::set<std::string> seen;
    for (const Mission& m : c().missions) {
        for (const std::string& text : {m.title, m.content}) {
            EXPECT_TRUE(seen.insert(text).second) << "repeated: " << text;
            // The blank keeps mission keys apart from the one-word settings keys; the few fixed
            // keys that do contain blanks are compared by name on the next line.
            EXPECT_NE(text.find(' '), std::string::npos) << "could be a settings key: " << text;
            EXPECT_FALSE(keysWithBlanks.count(text)) << text;
        }
        EXPECT_EQ(m.isFinish, 0) << m.title;
        EXPECT_GT(m.finish, 0) << m.title;
        EXPECT_GE(m.current, 0) << m.title;
        EXPECT_GE(m.coins, 0) << m.title;
        EXPECT_GE(m.gems, 0) << m.title;
        // The two rewards are added because a mission may pay in coins only or in gems only; each
        // was checked above to be no less than 0, so neither can cancel the other.
        EXPECT_GT(m.coins + m.gems, 0) << m.title << " pays nothing";
    }
}

}  // namespace
}  // namespace content
