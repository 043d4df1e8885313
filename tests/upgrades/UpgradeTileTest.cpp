// Upgrade tiles on the real screens: stored levels, pictures, next prices, locks, the highest level and presses.
#include <gtest/gtest.h>

#include <vector>

#include "UpgradeFixture.h"
#include "core/GameSetting.h"
#include "platform/Log.h"
#include "upgrades/UpgradeProduct.h"
#include "upgrades/UpgradeProducts.h"

namespace {

// Opens the upgrade screens with chosen stored levels and checks what the tiles show and what a
// press hands to the popup. The table tests give one TileCase per product; expectTiles stores all
// the levels, loads the screen once and then compares each tile's field, key, pictures, lock and
// price. Levels live in static GameSetting fields, some of them shared between restaurants, so the
// tests also check which fields a screen resets on loading and which it stores as they are.
struct TileCase {
    const char* product;
    int stored;          // level under the product's key; 0: the key is absent
    const char* coins;   // the price shown; nullptr at the highest level
    int gems;            // gems shown beside the coins; 0: coins alone
    bool locked;
    const char* pictures;  // level pictures 1 to 3 shown ("110"); empty for the drink machine of 2 to 7
};

class UpgradeTileTest : public test::UpgradeFixture {
protected:
    void expectTiles(int restaurant, int level, const std::vector<TileCase>& cases) {
        // A pass of its own before the screen opens, because the tiles take their levels from the
        // store as it loads.
        for (const TileCase& c : cases) {
            const UpgradeProduct* p = nullptr;
            for (const UpgradeProduct& q : UpgradeProducts::of(restaurant))
                if (q.name == c.product) p = &q;
            // Stops a misspelt product name here, before the pointer is used for its key.
            ASSERT_NE(p, nullptr) << c.product;
            // A zero writes nothing, which leaves the key absent and lets the tile's own handling
            // of that be tested.
            if (c.stored) store().setInt(p->key, c.stored);
        }
        openScreen(restaurant, level);
        for (const TileCase& c : cases) {
            SCOPED_TRACE(c.product);
            const std::string at = std::string("Canvas/Board/") + c.product;
            const UpgradeProduct* p = tile(c.product)->product();
            // An absent key counts as level 1, the value the fixture gives the fields.
            const int level = c.stored ? c.stored : 1;
            EXPECT_EQ(*p->level, level);
            // The default of -1 makes a key that is still missing fail the check, as no expected
            // level is negative.
            EXPECT_EQ(store().getInt(p->key, -1), level) << "an absent key stores the field";
            // An empty string skips all three pictures. Otherwise each digit stands for one: "110"
            // wants Lv1 and Lv2 shown and Lv3 hidden.
            for (int i = 0; i < 3 && *c.pictures; ++i)
                EXPECT_EQ(shown(at + "/Lv" + std::to_string(i + 1)), c.pictures[i] == '1') << "picture " << i + 1;
            EXPECT_EQ(shown(at + "/Lock"), c.locked);
            // The price has three forms that exclude each other: Max alone at the last level,
            // objPriceAll for coins with gems, objPrice for coins alone. Each branch also checks
            // that the other price objects are hidden.
            if (!c.coins) {
                EXPECT_TRUE(shown(at + "/Max"));
                EXPECT_FALSE(shown(at + "/objPrice"));
                EXPECT_FALSE(shown(at + "/objPriceAll"));
            } else if (c.gems) {
                EXPECT_TRUE(shown(at + "/objPriceAll"));
                EXPECT_FALSE(shown(at + "/objPrice"));
                EXPECT_EQ(text(at + "/objPriceAll/Coins/txtPriceCoin"), c.coins);
                EXPECT_EQ(text(at + "/objPriceAll/Gems/txtPriceGem"), std::to_string(c.gems));
            } else {
                EXPECT_TRUE(shown(at + "/objPrice"));
                EXPECT_FALSE(shown(at + "/objPriceAll"));
                EXPECT_EQ(text(at + "/objPrice/txtPrice"), c.coins);
            }
        }
    }
};

// Pans and plates add a picture per level ("110" at 2), while the other products swap theirs
// ("010" at 2). The price and the lock belong to the next rank, so a locked tile still shows its
// price: Square_Pan at 2 shows 500 coins and a gem under its lock.
TEST_F(UpgradeTileTest, Restaurant1TilesAtLevel5) {
    expectTiles(1, 5,
                {{"Round_Pan", 0, "Free", 0, false, "100"},
                 {"Square_Pan", 2, "500", 1, true, "110"},
                 {"Dish_Hotdog", 3, nullptr, 0, false, "111"},
                 {"Dish_Bugger", 0, "120", 0, false, "100"},
                 {"Burger", 2, "300", 0, true, "010"},
                 {"Hotdog", 0, "100", 0, false, "100"},
                 {"Meat", 3, nullptr, 0, false, "001"},
                 {"Sausage", 0, "140", 0, false, "100"},
                 {"Tomato", 0, "90", 0, true, "100"},
                 {"Chetkup", 0, "90", 0, true, "100"},
                 {"Coke", 2, "550", 2, true, "010"},
                 {"Soda", 0, "110", 0, false, "100"},
                 {"Chesse", 0, "120", 0, true, "100"},
                 {"Lettuce", 0, "90", 0, true, "100"},
                 {"Machine", 2, "500", 1, true, "010"},
                 {"Fried", 0, "110", 0, true, "100"}});
}

// Coke's row has 0 gems although its third rank also costs 2, because that tile shows only the
// coin price.
TEST_F(UpgradeTileTest, Restaurant3TilesAtLevel73) {
    expectTiles(3, 73,
                {{"Pan_Burrito", 2, "720", 1, true, "110"},
                 {"Pan_Taco", 0, "260", 0, false, "100"},
                 {"Dish_Burrito", 3, nullptr, 0, false, "111"},
                 {"Dish_Taco", 0, "220", 0, false, "100"},
                 {"Burrito", 0, "180", 0, false, "100"},
                 {"Taco", 0, "180", 0, false, "100"},
                 {"Cheese", 0, "140", 0, false, "100"},
                 {"Meat", 2, "500", 0, true, "010"},
                 {"Guacaole", 0, "140", 0, false, "100"},  // unlocks at 73: equal is unlocked
                 {"Chilli", 0, "140", 0, true, "100"},     // unlocks at 74
                 {"Yorgurt", 0, "140", 0, true, "100"},
                 {"Salad", 0, "130", 0, false, "100"},
                 {"Nacho", 0, "170", 0, false, "100"},
                 {"Soda", 3, nullptr, 0, false, "001"},
                 {"MachineNacho", 2, "740", 1, true, "010"},
                 // The reduced drink tile reads the price but never switches its display.
                 {"Coke", 2, "780", 0, true, ""}});
}

// What setNew holds depends on the product: a cook time for the pan (7 falls to 6), the new value
// for the bun (3 rises to 4). The plate sets neither setNew nor the cook time texts, so it still
// shows the pan's 7 and 6, in a row that is hidden.
TEST_F(UpgradeTileTest, APressHandsThePopupTheNextRankByPressKind) {
    openScreen(1, 11);
    UpgradePopup& info = *popup();
    struct Case {
        const char* product;
        const char* name;
        const char* txt1;
        const char* txt2;
        const char* txt3;
        const char* txt4;
        int price, setNew;
        bool countRow;
    };
    // In this order: the plate keeps the cook time the pan handed on.
    const Case cases[] = {{"Square_Pan", "Sausage Pan II", "1", "2", "7", "6", 180, 6, true},
                          {"Dish_Bugger", "Burger Plate II", "1", "2", "7", "6", 120, 6, false},
                          {"Burger", "Burger Bun II", "3", "4", "7", "6", 100, 4, false}};
    // One popup serves all the cases and keeps its contents between them, so reordering the rows
    // would change what the plate's row has to expect.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        ASSERT_TRUE(pressTile(c.product));
        ASSERT_TRUE(shown("Canvas/PopupInfo"));
        EXPECT_TRUE(shown("Canvas/bgBlack"));
        EXPECT_EQ(text("Canvas/PopupInfo/nameItem"), c.name);
        EXPECT_EQ(text("Canvas/PopupInfo/txt1"), c.txt1);
        EXPECT_EQ(text("Canvas/PopupInfo/txt2"), c.txt2);
        EXPECT_EQ(text("Canvas/PopupInfo/CountRow/txt3"), c.txt3);
        EXPECT_EQ(text("Canvas/PopupInfo/CountRow/txt4"), c.txt4);
        EXPECT_EQ(shown("Canvas/PopupInfo/CountRow"), c.countRow);
        EXPECT_EQ(info._price, c.price);
        EXPECT_EQ(info.setNew, c.setNew);
        EXPECT_EQ(info.idProductItem, tile(c.product)->idProduct);
        EXPECT_EQ(info._typeName, tile(c.product)->_type);
        // Closed and given time to leave, so that the next press starts from a shut popup and its
        // opening is really tested.
        info.Closed();
        step(0.3);
        EXPECT_FALSE(shown("Canvas/PopupInfo"));
        EXPECT_FALSE(shown("Canvas/bgBlack"));
    }
}

TEST_F(UpgradeTileTest, LockedAndHighestLevelTilesIgnorePresses) {
    // Puts the hot dog plate at its last level; Tomato needs no setup, as its next rank is locked
    // at level 5.
    store().setInt("Disk2", 3);
    openScreen(1, 5);
    for (const char* product : {"Tomato", "Dish_Hotdog"}) {
        SCOPED_TRACE(product);
        // The tap must land for the test to mean anything; it is the tile that then ignores it.
        ASSERT_TRUE(pressTile(product));
        EXPECT_FALSE(shown("Canvas/PopupInfo"));
    }
}

TEST_F(UpgradeTileTest, ALaterRestaurantsDrinkMachineAtItsLastLevelShowsItAndSellsNothing) {
    // Indexed by restaurant number; the first two entries are unused, as the loop starts at 2.
    constexpr int kLevel[] = {0, 0, 40, 100, 130, 180, 220, 260};
    for (int restaurant = 2; restaurant <= 7; ++restaurant) {
        SCOPED_TRACE(restaurant);
        // Restaurant 2 keeps its drink level under the plain key and the later ones under a
        // prefixed key, such as "R3_CokeUp" for 3.
        store().setInt(restaurant == 2 ? std::string("CokeUp") : "R" + std::to_string(restaurant) + "_CokeUp", 3);
        openScreen(restaurant, kLevel[restaurant]);
        EXPECT_TRUE(shown("Canvas/Board/Coke/Max"));
        EXPECT_FALSE(shown("Canvas/Board/Coke/objPrice"));
        EXPECT_FALSE(shown("Canvas/Board/Coke/objPriceAll"));
        ASSERT_TRUE(pressTile("Coke"));
        EXPECT_FALSE(shown("Canvas/PopupInfo")) << "nothing to buy: " << text("Canvas/PopupInfo/Price");
    }
}

TEST_F(UpgradeTileTest, AnotherRestaurantsPansPlatesAndDrinkLevelAreNotGivenAway) {
    // Restaurant 1's counts left in the shared fields; restaurant 3's keys were never written.
    GameSetting::Round_Pan_Num = 3;
    GameSetting::Dish_Bugger_Num = 2;
    GameSetting::CokeUp = 3;
    GameSetting::R3_TacoUp = 2;  // a field of its own: stored as it is
    openScreen(3, 100);
    // With no stored key, a shared field goes back to 1 before it is stored. Storing it as found
    // would give restaurant 3 three pans that were never bought there.
    EXPECT_EQ(GameSetting::Round_Pan_Num, 1);
    EXPECT_EQ(store().getInt("R3_Pan1Up"), 1);
    EXPECT_EQ(store().getInt("R3_Disk1Up"), 1);
    EXPECT_EQ(store().getInt("R3_CokeUp"), 1);
    EXPECT_EQ(GameSetting::CokeUp, 1);
    // This field belongs to restaurant 3 alone, so its 2 is its own progress and is stored, not
    // reset.
    EXPECT_EQ(store().getInt("R3_TacoUp"), 2);
    EXPECT_TRUE(shown("Canvas/Board/Pan_Burrito/Lv1"));
    EXPECT_FALSE(shown("Canvas/Board/Pan_Burrito/Lv2"));
}

TEST_F(UpgradeTileTest, TheGuacamoleTileOfALaterRestaurantLogsItsLevelAtEachActivation) {
    GameSetting::R4_GuacaoleUp = 2;
    openScreen(4, 130);
    // The second activation; loading the screen was the first, so exactly two log lines are
    // expected.
    tile("Guacaole")->updateState();
    int lines = 0;
    // Adds 1 for each captured line whose whole text matches, including the space before the
    // equals sign.
    for (const plat::LogLine& line : plat::Log::captured()) lines += line.text == "GameSetting.R4_GuacaoleUp =2";
    EXPECT_EQ(lines, 2);
}

}  // namespace
