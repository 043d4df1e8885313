// The level popup: titles, stars, the restaurant's panel and counts, the goal icons, Play and the close.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "MapFixture.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "upgrades/TutorialUpgrade.h"

namespace {

using test::MapFixture;

// Opens the level popup on the map and checks what it works out from the level number: restaurant,
// panel, upgrade counts, stars, goal icons and the kitchen that Play loads. The popup does this
// work on activation, reading the static GameSetting::Num_Levels and the stored keys, so a test
// prepares both and then opens it. Counts are written back into static GameSetting fields that the
// restaurants share, which is why leftovers of another restaurant matter. The same popup object
// serves all openings on one map, so a pointer from the first opening remains usable for the later
// ones.
class LevelScreenTest : public MapFixture {
protected:
    // The level has to be set before the popup is shown, because activation reads it. Hiding it
    // first makes activation run again even when the popup is already open.
    LevelScreen* open(int level) {
        GameSetting::Num_Levels = level;
        eng::GameObject* popup = findAny("Canvas/LevelScreen");
        popup->setActive(false);
        popup->setActive(true);
        return LevelScreen::instance.get();
    }
};

TEST_F(LevelScreenTest, EachRestaurantShowsItsPanelAndLoadsItsOwnCountsStoringOneForAbsentKeys) {
    struct Case {
        int level, restaurant;
        std::array<const char*, 5> keys;  // round pans, first plates, square pans, second plates, drink machine
    };
    // Includes both sides of two borders: 30 and 31 part restaurants 1 and 2, 160 and 161 part 4
    // and 5. Restaurants 1 and 2 have key names of their own, while from 3 on the names carry the
    // restaurant's number; 1 and 2 still share "CokeUp".
    const Case cases[] = {
        {1, 1, {"Pan1", "Disk1", "Pan2", "Disk2", "CokeUp"}},
        {30, 1, {"Pan1", "Disk1", "Pan2", "Disk2", "CokeUp"}},
        {31, 2, {"Pan1Up", "Disk1Up", "Pan2Up", "Disk2Up", "CokeUp"}},
        {71, 3, {"R3_Pan1Up", "R3_Disk1Up", "R3_Pan2Up", "R3_Disk2Up", "R3_CokeUp"}},
        {160, 4, {"R4_Pan1Up", "R4_Disk1Up", "R4_Pan2Up", "R4_Disk2Up", "R4_CokeUp"}},
        {161, 5, {"R5_Pan1Up", "R5_Disk1Up", "R5_Pan2Up", "R5_Disk2Up", "R5_CokeUp"}},
        {240, 6, {"R6_Pan1Up", "R6_Disk1Up", "R6_Pan2Up", "R6_Disk2Up", "R6_CokeUp"}},
        {280, 7, {"R7_Pan1Up", "R7_Disk1Up", "R7_Pan2Up", "R7_Disk2Up", "R7_CokeUp"}},
    };
    openMap(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        store().deleteAll();
        // Another restaurant's upgrades are in the shared fields; stored counts of this one are 3, 2, 3, 2, 3.
        GameSetting::Round_Pan_Num = GameSetting::Dish_Bugger_Num = GameSetting::Square_Pan_Num =
            GameSetting::Dish_Hotdog_Num = GameSetting::CokeUp = 3;
        // First opening, with the store empty and the fields at 3. A field still holding 3
        // afterwards would have kept the other restaurant's upgrade.
        LevelScreen* screen = open(c.level);
        EXPECT_EQ(GameSetting::Round_Pan_Num, 1) << "absent keys give 1, not another restaurant's count";
        EXPECT_EQ(GameSetting::Dish_Hotdog_Num, 1);
        EXPECT_EQ(GameSetting::CokeUp, 1);
        // The default of -1 tells a stored 1 from a key that is still missing.
        for (const char* key : c.keys) EXPECT_EQ(store().getInt(key, -1), 1) << key << " stored";
        const int counts[] = {3, 2, 3, 2, 3};
        // Neighbouring counts differ, so a pan count loaded into the field of its plates, or the
        // other way round, is noticed.
        for (int k = 0; k < 5; ++k) store().setInt(c.keys[static_cast<std::size_t>(k)], counts[k]);
        // Opened again to load the counts just stored; activation reads them only once per
        // opening.
        open(c.level);
        EXPECT_EQ(GameSetting::Round_Pan_Num, 3);
        EXPECT_EQ(GameSetting::Dish_Bugger_Num, 2);
        EXPECT_EQ(GameSetting::Square_Pan_Num, 3);
        EXPECT_EQ(GameSetting::Dish_Hotdog_Num, 2);
        EXPECT_EQ(GameSetting::CokeUp, 3);
        for (int r = 1; r <= 7; ++r)
            EXPECT_EQ(screen->R_Prefab[static_cast<std::size_t>(r - 1)]->activeSelf(), r == c.restaurant) << r;
        EXPECT_EQ(screen->bgLvlSelect->getComponent<eng::Image>()->sprite.path,
                  "level-panel-R" + std::to_string(c.restaurant));
        EXPECT_EQ(screen->txtLevel->text, "LEVEL " + std::to_string(c.level));
        EXPECT_EQ(screen->levelText->text, "Level " + std::to_string(c.level));
    }
    // Past the last level nothing of the restaurant changes.
    GameSetting::Round_Pan_Num = 2;
    // Level 300 belongs to no restaurant. The count of 2 set just before stays, and so does the
    // panel of restaurant 7 (index 6) from the last row.
    LevelScreen* screen = open(300);
    EXPECT_EQ(GameSetting::Round_Pan_Num, 2);
    EXPECT_TRUE(screen->R_Prefab[6]->activeSelf());
}

TEST_F(LevelScreenTest, TheGoalRowSetsOnlyTheCellsItNames) {
    openMap(1);
    // The two limits have different values, so the text tells whether the row shows customers (12)
    // or time (90).
    GameSetting::CUS_NUM = 12;
    GameSetting::TIME_LEVEL = 90;
    LevelScreen* screen = open(1);
    struct Case {
        int goal;
        const char* counter;  // expected pictures after the row, starting from goal type 1's look
        bool ruleShown;
        const char* rule;
        bool plusShown;
        const char* limit;
        const char* finish;
    };
    // The rows build on each other, so their order matters. Goal 12 changes only the counter and
    // keeps the rule picture from goal 9; goal 2 hides that picture but leaves its sprite at
    // "Icon/icontr". Goal 6 sets "Icon/no-fire" although the picture is hidden.
    const Case cases[] = {
        {1, "Icon/coin", false, "Icon/no-angry", false, "Icon/people-icon", "12"},
        {10, "Icon/heart", false, "Icon/no-angry", false, "Icon/timer", "90"},
        {6, "Icon/heart", false, "Icon/no-fire", false, "Icon/timer", "90"},
        {9, "Icon/heart", true, "Icon/icontr", false, "Icon/people-icon", "12"},
        {15, "Icon/heart", true, "Icon/icontr", false, "Icon/people-icon", "12"},
        {12, "Icon/dish-spoon", true, "Icon/icontr", false, "Icon/people-icon", "12"},
        {2, "Icon/dish-spoon", false, "Icon/icontr", false, "Icon/timer", "90"},
        {16, "Icon/dish-spoon", false, "Icon/icontr", false, "Icon/timer", "90"},  // outside 1..15: no change
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goal);
        screen->showGoal(c.goal);
        EXPECT_EQ(screen->imgConis->sprite.path, c.counter);
        EXPECT_EQ(screen->imgIcon->gameObject()->activeSelf(), c.ruleShown);
        EXPECT_EQ(screen->imgIcon->sprite.path, c.rule);
        EXPECT_EQ(screen->imgPlus->gameObject()->activeSelf(), c.plusShown);
        EXPECT_EQ(screen->imgFinish->sprite.path, c.limit);
        EXPECT_EQ(screen->finish->text, c.finish);
    }
}

TEST_F(LevelScreenTest, StarsFillOneAfterAnotherAndTheUpgradeButtonShowsAtLevelFiveOrAfterItsTutorial) {
    openMap(1);
    // The level number is part of the key, so these two stars belong to level 4 only.
    store().setInt("numberStar4", 2);
    LevelScreen* screen = open(4);
    for (auto& s : screen->star) EXPECT_EQ(s->sprite.path, "Star/tran");
    EXPECT_FALSE(screen->buttonUpgrade->activeSelf()) << "level 4 before the upgrade tutorial";
    // The stars fill in turn: the first by 0.55 seconds, the second by 0.95. Another second later
    // the third is still empty, because only two are stored.
    step(0.55);
    EXPECT_EQ(screen->star[0]->sprite.path, "Star/star-level");
    EXPECT_EQ(screen->star[1]->sprite.path, "Star/tran");
    step(0.4);
    EXPECT_EQ(screen->star[1]->sprite.path, "Star/star-level");
    step(1);
    EXPECT_EQ(screen->star[2]->sprite.path, "Star/tran");

    open(5);
    EXPECT_TRUE(screen->buttonUpgrade->activeSelf());
    EXPECT_TRUE(TutorialUpgrade::isTutorial) << "level 5 starts the upgrade tutorial";
    screen->Play();
    EXPECT_FALSE(shown("Canvas/Loading(Clone)")) << "Play waits for it";
    // Opening another level takes the tutorial flag down again, so it can't block Play there.
    open(6);
    EXPECT_FALSE(TutorialUpgrade::isTutorial);
    // Marks the upgrade tutorial as done. Level 5 then no longer starts it, and level 4, which hid
    // the upgrade button above, shows it.
    store().setInt("TutorialUpgrade", 1);
    open(5);
    EXPECT_FALSE(TutorialUpgrade::isTutorial) << "done once";
    open(4);
    EXPECT_TRUE(screen->buttonUpgrade->activeSelf());
}

TEST_F(LevelScreenTest, PlayOpensTheRestaurantsKitchenBehindTheOverlayUnlessTheUpgradeTutorialRuns) {
    struct Case {
        int level;
        const char* kitchen;
    };
    const Case cases[] = {{1, "SceneGameplay"}, {31, "Restaurant2"}, {71, "Restaurant3"}, {121, "Restaurant4"},
                          {161, "Restaurant5"}, {201, "Restaurant6"}, {241, "Restaurant7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Levels above 160 are opened from the second map. Each row also needs a fresh map, since
        // the row before ended in a kitchen.
        openMap(c.level > 160 ? 2 : 1);
        LevelScreen* screen = open(c.level);
        screen->Play();
        EXPECT_TRUE(shown("Canvas/Loading(Clone)"));
        EXPECT_EQ(store().getInt("TutorialMap1"), 1);
        // The overlay is there within the press, but the kitchen replaces the map only later, so
        // the scene is checked after 3.1 seconds.
        step(3.1);
        EXPECT_EQ(scene(), c.kitchen);
    }

    openMap(1);
    ASSERT_EQ(scene(), "SceneMap");
    ASSERT_FALSE(shown("Canvas/Loading(Clone)"));
    open(5)->Play();
    // Cleared by hand so that the tutorial can't be the reason why level 300 loads nothing below.
    // The flag is static and would otherwise stay up.
    TutorialUpgrade::isTutorial = false;
    EXPECT_FALSE(shown("Canvas/Loading(Clone)"));
    open(300)->Play();
    EXPECT_FALSE(shown("Canvas/Loading(Clone)")) << "past the last level Play loads nothing";
}

TEST_F(LevelScreenTest, CloseShrinksItAwayAndTheNextOpeningSlidesInFromTheLeft) {
    openMap(1);
    LevelScreen* screen = open(3);
    screen->Closed();
    // Goes off with the press, before the shrinking has run, and comes back on with the next
    // opening.
    EXPECT_FALSE(screen->blue->enabled());
    step(0.35);
    EXPECT_FALSE(shown("Canvas/LevelScreen"));
    // Once hidden, the popup is parked at -1024 with its full scale restored. The next opening
    // slides from there to 0, and without the reset it would come in at its shrunken size.
    EXPECT_EQ(screen->transform().localPosition.x, -1024);
    EXPECT_EQ(screen->transform().localScale, eng::Vec3::one());
    open(3);
    EXPECT_TRUE(screen->blue->enabled());
    step(1);
    EXPECT_NEAR(screen->transform().localPosition.x, 0, 0.01);
}

}  // namespace
