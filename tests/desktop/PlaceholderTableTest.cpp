// The placeholder rules: stems, which rule wins, and the game's own sprite names in the shipped table.
#include <gtest/gtest.h>

#include <set>

#include "desktop/PlaceholderTable.h"
#include "platform/Log.h"

namespace {

using desk::PlaceholderTable;

TEST(PlaceholderTable, StemDropsFolderTrailingDigitsAndSeparatorsAndCase) {
    struct Case {
        const char* path;
        const char* stem;
    } cases[] = {
        {"Upgrade/Up1/burger3", "burger"}, {"hd6", "hd"},           {"Restaurant2/Up3/taco_13", "taco"},
        {"Icon/heart", "heart"},           {"pasta-1", "pasta"},    {"MapScreen/0star", "0star"},
        {"Up/", ""},                       {"burrito_burn2", "burrito_burn"},
    };
    for (const auto& c : cases) EXPECT_EQ(PlaceholderTable::stem(c.path), c.stem) << c.path;
}

TEST(PlaceholderTable, PathBeatsExactBeatsPrefixBeatsContainsAndLongerWins) {
    auto t = PlaceholderTable::parse(
        "# comment\n"
        "\n"
        "*ur*     C1\n"
        "*urger*  C2\n"
        "bur*     P1\n"
        "burg*    P2\n"
        "burger   E\n"
        "icon/burger  PATH\n"
        "noPicture\n"
        "a*b      bad\n");
    EXPECT_EQ(t.size(), 6u);
    struct Case {
        const char* path;
        const char* picture;  // nullptr: no rule
    } cases[] = {
        {"Icon/burger2", "PATH"},    // a path rule wins
        {"XIcon/burger", "E"},       // a path rule matches whole names only
        {"Up1/BURGER_4", "E"},       // exact, any case
        {"burgerbun", "P2"},         // the longer prefix
        {"burrito", "P1"},
        {"hamburger", "C2"},         // the longer contains
        {"turnip", "C1"},
        {"salad", nullptr},
    };
    for (const auto& c : cases) {
        auto p = t.pictureFor(c.path);
        if (c.picture) {
            ASSERT_TRUE(p) << c.path;
            EXPECT_EQ(*p, c.picture) << c.path;
        } else {
            EXPECT_FALSE(p) << c.path;
        }
    }
}

TEST(PlaceholderTable, ShippedTableGivesTheGamesFoodsDrinksAndIcons) {
    auto t = PlaceholderTable::load(std::string(GAME_SOURCE_DIR) + "/content/art/placeholders.txt");
    struct Case {
        const char* path;
        const char* picture;
    } cases[] = {
        {"Upgrade/Up1/burger3", "🍔"},
        {"Upgrade/Up2/hd6", "🌭"},
        {"Restaurant2/Up1/taco_13", "🌮"},
        {"Downloaded Map2/Restaurant5/Up2/burrito_12", "🌯"},
        {"Restaurant2/burrito_burn2", "🌯"},
        {"Upgrade/Up1/cheese", "🧀"},
        {"Upgrade/Up1/tomato", "🍅"},
        {"Upgrade/Up3/lettuce", "🥬"},
        {"Restaurant2/Up1/chilli", "🌶"},
        {"Restaurant2/Up1/guacamole", "🥑"},
        {"Upgrade/Up1/coke", "🥤"},
        {"Icon/coin", "🪙"},
        {"Icon/heart", "❤️"},
        {"MapScreen/3star", "⭐⭐⭐"}, {"MapScreen/0star", "⚪⚪⚪"},
        {"Icon/timer", "⏱"},
        {"Icon/no-fire", "🧯"},
    };
    for (const auto& c : cases) {
        auto p = t.pictureFor(c.path);
        ASSERT_TRUE(p) << c.path;
        EXPECT_EQ(*p, c.picture) << c.path;
    }
    // Panels and bars have no picture: they are drawn as rounded panels.
    EXPECT_FALSE(t.pictureFor("BoostShop/buy-button-able"));
    EXPECT_FALSE(t.pictureFor("barfull"));
}

TEST(PlaceholderTable, MissingFileGivesAnEmptyTableAndALogLine) {
    plat::Log::startCapture();
    auto t = PlaceholderTable::load("/nonexistent/placeholders.txt");
    EXPECT_EQ(t.size(), 0u);
    EXPECT_FALSE(t.pictureFor("burger3"));
    EXPECT_TRUE(plat::Log::contains("placeholders: cannot read"));
    plat::Log::stopCapture();
}

TEST(PlaceholderTable, BackingColourIsStablePerPathAndVariesBetweenPaths) {
    const char* paths[] = {"Upgrade/Up1/burger3", "Upgrade/Up1/burger4", "Icon/heart", "Icon/coin",
                           "barfull",            "bar50",              "Order/done_order"};
    std::set<std::tuple<int, int, int>> seen;
    for (const char* p : paths) {
        auto c = PlaceholderTable::backingColor(p);
        EXPECT_EQ(c, PlaceholderTable::backingColor(p));
        // Soft: never near black, so the picture and a dark caption stay readable.
        EXPECT_GT(c.r + c.g + c.b, 3 * 140) << p;
        seen.insert({c.r, c.g, c.b});
    }
    EXPECT_GE(seen.size(), 5u);
}

}  // namespace
