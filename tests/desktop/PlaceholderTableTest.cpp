// The placeholder rules: stems, which rule wins, and the game's own sprite names in the shipped table.
#include <gtest/gtest.h>

#include <set>

#include "desktop/PlaceholderTable.h"
#include "platform/Log.h"

namespace {

using desk::PlaceholderTable;

// Checks how a sprite path becomes a placeholder picture: the path is reduced to a stem, the stem
// is matched against the rules of a table, and the strongest matching rule supplies the picture.
// The rules are tried on a small table written in place and then on the shipped one. A path
// without a match gives no picture, and backingColor works from the path alone, without a table.
TEST(PlaceholderTable, StemDropsFolderTrailingDigitsAndSeparatorsAndCase) {
    struct Case {
        const char* path;
        const char* stem;
    } cases[] = {
        {"Upgrade/Up1/burger3", "burger"}, {"hd6", "hd"},           {"Restaurant2/Up3/taco_13", "taco"},
        {"Icon/heart", "heart"},           {"pasta-1", "pasta"},    {"MapScreen/0star", "0star"},
        {"Up/", ""},                       {"burrito_burn2", "burrito_burn"},
    };
    // Only trailing digits go, then the separator before them: "pasta-1" becomes "pasta", while
    // "0star" keeps its leading digit. A path ending in a slash has an empty stem.
    for (const auto& c : cases) EXPECT_EQ(PlaceholderTable::stem(c.path), c.stem) << c.path;
}

TEST(PlaceholderTable, PathBeatsExactBeatsPrefixBeatsContainsAndLongerWins) {
    // The comment, the blank line, the line without a picture and the one with a star in the
    // middle yield no rule, which leaves six of the ten lines.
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
    // "burrito" fits both bur* and *ur*, and the prefix wins. "hamburger" fits only the two
    // contains rules, where the longer *urger* wins whatever the order in the file.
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

TEST(PlaceholderTable, NumberedRulesBadgesLooksAndFolderNumbersCompose) {
    auto t = PlaceholderTable::parse(
        "!badge T 🍅\n"
        "!badge L 🥬\n"
        "!look done backing=#102030 ring=#405060\n"
        "!look dim brightness=40\n"
        "!look amber color=#f5a623\n"
        "burger      B\n"
        "burger#     B  1=BUN 3=+T 4=+TL 5=@done 6=X+L@dim\n"
        "meat#       M  +T @done\n"
        "shop#/meat# S  2=+L\n"
        "up*/hd      H\n"
        "clock#      ring 2=disc@amber\n"
        "price       panel @amber\n");
    EXPECT_EQ(t.size(), 7u);
    const desk::Rgb backing{0x10, 0x20, 0x30}, ring{0x40, 0x50, 0x60}, amber{0xf5, 0xa6, 0x23};
    struct Case {
        const char* path;
        desk::StandIn look;
    } cases[] = {
        {"Up1/burger", {.picture = "B"}},                    // no number: the plain rule
        {"Up1/burger1", {.picture = "BUN"}},                 // an entry's own picture
        {"Up2/burger2", {.picture = "B"}},                   // a number without an entry: the rule's picture
        {"Up1/burger3", {.picture = "B", .badges = {"🍅"}}},
        {"Up1/burger4", {.picture = "B", .badges = {"🍅", "🥬"}}},
        {"Up1/burger5", {.picture = "B", .backing = backing, .ring = ring}},
        {"Up1/burger6", {.picture = "X", .badges = {"🥬"}, .brightness = 40}},
        {"Up1/meat_7", {.picture = "M", .badges = {"🍅"}, .backing = backing, .ring = ring}},
        {"Shop12/meat_2", {.picture = "S", .badges = {"🥬"}}},  // '#' in a folder: any number
        {"ShopX/meat_2", {.picture = "M", .badges = {"🍅"}, .backing = backing, .ring = ring}},
        {"A/Up3/hd6", {.picture = "H"}},                     // '*' in a folder
        {"clock1", {.shape = desk::StandIn::Shape::Ring}},
        {"clock2", {.shape = desk::StandIn::Shape::Disc, .color = amber}},
        {"Upgrade/price", {.shape = desk::StandIn::Shape::Panel, .color = amber}},
    };
    for (const auto& c : cases) {
        auto s = t.standInFor(c.path);
        ASSERT_TRUE(s) << c.path;
        EXPECT_EQ(*s, c.look) << c.path << " drew " << s->picture << " with " << s->badges.size() << " badges";
    }
    EXPECT_FALSE(t.standInFor("Down1/hd6")) << "a folder pattern needs its folder";
}

TEST(PlaceholderTable, BadLinesAreSkippedWithALogLine) {
    plat::Log::startCapture();
    auto t = PlaceholderTable::parse(
        "!badge TT 🍅\n"          // a badge is one letter
        "!look x shade=3\n"       // an unknown setting
        "!look y backing=#12\n"   // a short colour
        "burger  B  3=+T\n"       // entries need a numbered rule
        "burger# B  x=+T\n"       // an entry needs a number
        "burger# +T\n"            // no picture
        "a/#/b   P\n"             // fine: a numbered folder
        "a//b    P\n"             // an empty folder
        "ok      K  +T @look\n");
    EXPECT_EQ(t.size(), 2u);
    EXPECT_TRUE(plat::Log::contains("has a bad badge"));
    EXPECT_TRUE(plat::Log::contains("has a bad look setting"));
    EXPECT_TRUE(plat::Log::contains("has a bad field"));
    EXPECT_TRUE(plat::Log::contains("has a bad numbered entry"));
    EXPECT_TRUE(plat::Log::contains("has a bad picture"));
    EXPECT_TRUE(plat::Log::contains("has a bad pattern"));
    plat::Log::stopCapture();
    // Letters and looks that no directive names draw nothing extra.
    EXPECT_EQ(*t.standInFor("ok"), (desk::StandIn{.picture = "K"}));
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
    // Pictures of one family differ by their badges and looks.
    EXPECT_EQ(t.standInFor("Upgrade/Up1/burger6")->badges.size(), 3u);
    EXPECT_EQ(t.standInFor("Restaurant2/Up1/taco_16")->badges.size(), 3u);
    EXPECT_NE(t.standInFor("Upgrade/Up1/meat1")->backing, t.standInFor("Upgrade/Up1/meat2")->backing);
    EXPECT_EQ(t.standInFor("clock2_full")->shape, desk::StandIn::Shape::Disc);
    // Panels and bars have no picture: they are drawn as rounded panels.
    EXPECT_FALSE(t.pictureFor("BoostShop/buy-button-able"));
    EXPECT_FALSE(t.pictureFor("barfull"));
}

TEST(PlaceholderTable, MissingFileGivesAnEmptyTableAndALogLine) {
    // Capture has to be running before load, or the log line would be missed.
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
    // Two of the seven paths may repeat a colour already seen; variety is required, not
    // uniqueness.
    EXPECT_GE(seen.size(), 5u);
}

}  // namespace
