// The world maps' level lists: button looks and stars, the star copies, the sparkle, the scroll and the taps.
#include <gtest/gtest.h>

#include <optional>

#include "MapFixture.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "map/MapDrag.h"

namespace {

using test::MapFixture;

// Adds nothing to the map fixture but a name of its own for the test output.
class MapListTest : public MapFixture {};

// A button is unlocked up to and including the stored "Levels". Each row loads a map afresh and
// checks one button, with its lock, its picture and the copy of its stars.
TEST_F(MapListTest, ButtonsAreLockedPastTheUnlockedLevelAndShowTheirStarsOnBothMaps) {
    struct Case {
        int map, levels, level;
        std::optional<int> stars;  // "numberStar"+level
        bool unlocked;
        const char* starPicture;   // "" when the star picture is off
    };
    // Stars stored for a locked level, as in the row with level 13, must be neither shown nor
    // copied. The value 281 is one past the last level and means that all 280 are open.
    const Case cases[] = {
        {1, 1, 1, std::nullopt, true, "MapScreen/0star"},
        {1, 1, 2, std::nullopt, false, ""},
        {1, 12, 12, 0, true, "MapScreen/0star"},
        {1, 12, 11, 2, true, "MapScreen/2star"},
        {1, 12, 13, 3, false, ""},
        {1, 160, 160, 3, true, "MapScreen/3star"},
        {2, 170, 165, 1, true, "MapScreen/1star"},
        {2, 170, 171, std::nullopt, false, ""},
        {2, 170, 30, 3, true, "MapScreen/3star"},  // the first map's levels are in the second map's list too
        {2, 281, 280, 2, true, "MapScreen/2star"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "map " << c.map << ", Levels " << c.levels << ", level " << c.level);
        store().deleteAll();
        store().setInt("Levels", c.levels);
        if (c.stars) store().setInt("numberStar" + std::to_string(c.level), *c.stars);
        openMap(c.map);
        DragSelectLevel* b = button(c.level);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->unlock, c.unlocked);
        // A hidden button (the first map's levels on the second map) never took its texts.
        if (b->textLock) {
            EXPECT_EQ(b->textLock->activeSelf(), !c.unlocked);
        }
        if (b->textUnlock) {
            EXPECT_EQ(b->textUnlock->activeSelf(), c.unlocked);
        }
        EXPECT_EQ(b->star->enabled(), c.unlocked);
        if (c.unlocked) {
            EXPECT_EQ(b->star->sprite.path, c.starPicture);
            EXPECT_EQ(b->numberStar, c.stars.value_or(0));
            // The copy is stored under the bare level number. The fallback of -1 separates a
            // copied 0 from a missing copy.
            EXPECT_EQ(store().getInt(std::to_string(c.level), -1), c.stars.value_or(0)) << "the star copy";
        } else {
            EXPECT_EQ(b->imageButton->sprite.path, "MapScreen/level-lock");
            EXPECT_FALSE(store().hasKey(std::to_string(c.level))) << "no copy for a locked level";
        }
    }
}

// Level 3 has an odd star value, level 5 is the last unlocked one and level 6 the first locked
// one.
TEST_F(MapListTest, TheStarCopiesAreSavedAndAStarValueAboveThreeKeepsThePicture) {
    store().setInt("Levels", 5);
    store().setInt("numberStar3", 4);
    openMap(1);
    EXPECT_EQ(button(3)->star->sprite.path, "MapScreen/0star") << "the picture the scene gave it";
    // A second store opened on the same file sees only what has reached the disk, not what the
    // running one holds in memory.
    plat::SettingsStore saved(saveDir() / "settings.db");
    EXPECT_EQ(saved.getInt("3", -1), 4) << "copied and saved";
    EXPECT_EQ(saved.getInt("5", -1), 0);
    EXPECT_FALSE(saved.hasKey("6"));
}

// Tests the scroll rule as a plain function of the map, the unlocked level and the button's x,
// without loading a scene.
TEST_F(MapListTest, TheScrollTablesAtTheirEndsAndBranches) {
    struct Case {
        int map, levels;
        // Empty when the map has no such button. An empty result means that the map keeps its
        // place.
        std::optional<float> bx;
        std::optional<float> x;
    };
    // For levels 21 to 40 on map 1 the result is 1585 minus the button's x, unless that passes
    // 1560. With x 25 it is exactly 1560 and stays; with x 24 it would be 1561, so the fixed 2260
    // is used instead. Other ranges have their own base and fallback, such as 2085 at level 181,
    // where x 1000 gives 1085.
    const Case cases[] = {
        {1, 1, 0, std::nullopt},    {1, 9, 0, std::nullopt},  {1, 10, 0, 2085.0f},  {1, 20, 0, 2085.0f},
        {1, 21, 100, 1485.0f},      {1, 21, 0, 2260.0f},      {1, 40, 25, 1560.0f}, {1, 40, 24, 2260.0f},
        {1, 93, 0, -500.0f},        {1, 100, 500, 1085.0f},   {1, 100, 0, -1100.0f}, {1, 105, 0, -1100.0f},
        {1, 106, std::nullopt, -1600.0f}, {1, 145, 0, -2700.0f}, {1, 146, 0, -2800.0f}, {1, 160, 0, -2800.0f},
        {1, 50, std::nullopt, std::nullopt},  // a row that needs a button the map does not have
        {2, 180, 0, std::nullopt},  {2, 181, 1000, 1085.0f},  {2, 200, 0, 1260.0f}, {2, 201, 0, 500.0f},
        {2, 206, 1000, 985.0f},     {2, 207, 0, 600.0f},      {2, 220, 0, 600.0f},  {2, 221, 0, 0.0f},
        {2, 281, std::nullopt, -2100.0f}, {3, 100, 0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoadData::scrollX(c.map, c.levels, c.bx), c.x) << "map " << c.map << ", Levels " << c.levels;
}

// Checks the same rule in a real scene, where the button's x comes from the layout.
TEST_F(MapListTest, TheMapScrollsToTheNextLevelsButtonAndKeepsItsPlaceBelowLevelTen) {
    store().setInt("Levels", 30);
    openMap(1);
    // With 30 levels unlocked, the scroll aims at button 31, the next one to be won.
    float bx = button(31)->transform().localPosition.x;
    EXPECT_FLOAT_EQ(LoadData::list->grid->transform().localPosition.x, 1585 - bx > 1560 ? 2260 : 1585 - bx);

    store().setInt("Levels", 3);
    openMap(1);
    float before = LoadData::list->grid->transform().localPosition.x;
    openMap(1);
    // Below level ten the rule gives no position, so loading the map twice must leave the grid in
    // the same place.
    EXPECT_FLOAT_EQ(LoadData::list->grid->transform().localPosition.x, before);
}

// The stored flag is used up in all three cases, even where no sparkle is made, so it cannot set
// one off on a later visit.
TEST_F(MapListTest, ANewlyUnlockedLevelSparklesExceptLevelTwoAndPastTheList) {
    for (int levels : {31, 2, 281}) {
        SCOPED_TRACE(levels);
        store().deleteAll();
        store().setInt("Levels", levels);
        store().setInt("openNewLevel", 1);
        openMap(levels > 160 ? 2 : 1);
        EXPECT_EQ(store().getInt("openNewLevel", -1), 0) << "consumed";
        // 281 has no button, so the last one, 280, is checked for a sparkle put there by mistake.
        DragSelectLevel* b = button(std::min(levels, 280));
        eng::GameObject* star = b->gameObject()->find("starUpgrade(Clone)");
        EXPECT_EQ(star != nullptr, levels == 31);
        if (star) {
            EXPECT_EQ(star->transform().localScale, (eng::Vec3{0.8f, 0.8f, 1}));
        }
    }
}

// One tap has to select the level, read its data, fill the keys and show the popup. The same test
// then tries a locked button.
TEST_F(MapListTest, ATapOpensTheLevelWithItsRowsAndKeysAndALockedTapDoesNothing) {
    store().setInt("Levels", 10);
    store().setInt("numberStar6", 2);
    openMap(1);
    ASSERT_TRUE(tap("Canvas/Viewport/Offset/Grid/Level6"));
    EXPECT_EQ(GameSetting::Num_Levels, 6);
    EXPECT_EQ(store().getInt("startBoost1"), 1);
    EXPECT_EQ(LevelScreen::numberStar, 2);
    EXPECT_TRUE(shown("Canvas/LevelScreen"));
    EXPECT_GT(GameSetting::STAR1, 0) << "the level's row was read";
    EXPECT_GT(store().getInt("TimeHotdog"), 0);
    EXPECT_GT(store().getInt("TimeBurger"), 0);

    // The popup must be fully gone before the next tap, or its presence would hide whether the
    // locked button opened anything.
    LevelScreen::instance->Closed();
    step(0.4);
    ASSERT_FALSE(shown("Canvas/LevelScreen"));
    ASSERT_TRUE(tap("Canvas/Viewport/Offset/Grid/Level12"));
    EXPECT_EQ(GameSetting::Num_Levels, 6) << "locked";
    EXPECT_FALSE(shown("Canvas/LevelScreen"));
    GameSetting::unlock_aLl_level = true;
    ASSERT_TRUE(tap("Canvas/Viewport/Offset/Grid/Level12"));
    EXPECT_EQ(GameSetting::Num_Levels, 12) << "the developer switch opens every level";
}

// The tap is kept for later instead of selecting the level, so that buying a life can go on from
// it.
TEST_F(MapListTest, WithNoLifeATapRemembersTheLevelAndOpensTheBuyLifePopup) {
    store().setInt("Levels", 10);
    store().setInt("PlayerHeart", 0);
    openMap(1);
    // A value other than the tapped 7, to show that the selection is left alone.
    GameSetting::Num_Levels = 3;
    ASSERT_TRUE(tap("Canvas/Viewport/Offset/Grid/Level7"));
    EXPECT_EQ(GameSetting::Num_Levels, 3) << "unchanged";
    EXPECT_TRUE(GameConstan::whenNoheart);
    EXPECT_EQ(GameConstan::LevelUnlockWhenNoHeart, 7);
    EXPECT_TRUE(shown("Canvas/BuyHeart"));
    EXPECT_FALSE(shown("Canvas/LevelScreen"));
}

// The flag set on the way back from an upgrade scene is used once, and the popup shown belongs to
// the level selected before leaving.
TEST_F(MapListTest, BackFromAnUpgradeSceneTheSelectedLevelsPopupOpensAgain) {
    store().setInt("Levels", 10);
    LoadData::fromUgrade = true;
    GameSetting::Num_Levels = 4;
    openMap(1);
    EXPECT_FALSE(LoadData::fromUgrade);
    EXPECT_TRUE(shown("Canvas/LevelScreen"));
    EXPECT_EQ(GameSetting::Num_Levels, 4);

    LoadData::fromUgrade = true;
    GameSetting::Num_Levels = 300;
    openMap(1);
    EXPECT_FALSE(shown("Canvas/LevelScreen")) << "no button, no popup";
}

// The two kinds of scene change differ in timing: a teleport needs one frame, while an upgrade
// button first shows the overlay.
TEST_F(MapListTest, TeleportsMoveBetweenTheMapsAtOnceAndUpgradeButtonsGoBehindTheOverlay) {
    store().setInt("Levels", 10);
    openMap(1);
    ASSERT_TRUE(find("Canvas/Viewport/Offset/Grid/Teleport")->sendMessage("NextScene"));
    frames(1);
    EXPECT_EQ(scene(), "Map2");
    ASSERT_TRUE(find("Canvas/Viewport/Offset/Grid/TeleportBack")->sendMessage("NextScene"));
    frames(1);
    EXPECT_EQ(scene(), "SceneMap");

    struct Case {
        const char* method;
        int selected;
        const char* scene;  // nullptr: only the click sound
    };
    // ScreenUpgrade picks its scene from the selected level, so 5 and 170 lead to different ones
    // and 281 to none. The numbered methods go to their own scene whatever level is selected.
    const Case cases[] = {{"ScreenUpgrade", 5, "SceneUpgrade"}, {"ScreenUpgrade", 170, "Upgrade5"},
                          {"ScreenUpgrade", 281, nullptr},      {"ScreenUpgrade1", 5, "Upgrade2"},
                          {"ScreenUpgrade3", 5, "Upgrade3"},    {"ScreenUpgrade7", 5, "Upgrade7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.method << " at level " << c.selected);
        openMap(1);
        // Set after the map has loaded, so that the load cannot change the selection before the
        // call.
        GameSetting::Num_Levels = c.selected;
        LoadData::list->call(c.method);
        EXPECT_EQ(shown("Canvas/Loading(Clone)"), c.scene != nullptr);
        step(3.1);
        EXPECT_EQ(scene(), c.scene ? c.scene : "SceneMap");
    }
}

// Starts with one measured drag, then uses many long ones to run into the end.
TEST_F(MapListTest, DraggingTheMapMovesItSidewaysWithinItsEnds) {
    openMap(1);
    eng::GameObject* grid = LoadData::list->grid.get();
    float start = grid->transform().localPosition.x;
    // The pointer moves 500 to the left and 20 vertically; the grid must follow the first and
    // ignore the second.
    drag(eng::Vec2{1400, 300}, eng::Vec2{900, 320});
    EXPECT_NEAR(grid->transform().localPosition.x, start - 500, 1) << "sideways only";
    EXPECT_EQ(grid->transform().localPosition.y, 0);
    // Twenty drags of 1700 ask for 34000 in all, so the grid is stopped by its limit, which it
    // must then match exactly.
    for (int i = 0; i < 20; ++i) drag(eng::Vec2{1800, 300}, eng::Vec2{100, 300});
    auto* scroll = find("Canvas/Viewport")->getComponent<MapDrag>();
    EXPECT_EQ(grid->transform().localPosition.x, scroll->minX);
    EXPECT_FALSE(shown("Canvas/LevelScreen")) << "a drag over the buttons opens no level";
}

}  // namespace
