// A player's walk: main menu, world map, level popup, kitchen, a won level and back to the map with the next level open.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "MapFixture.h"
#include "level/GameManage.h"

namespace {

using test::MapFixture;

class MapWalkTest : public MapFixture {};

TEST_F(MapWalkTest, MenuMapPopupKitchenWonAndBackWithTheNextLevelOpen) {
    loadScene(1);
    frames(1);
    ASSERT_TRUE(tap("Canvas/btnPlay"));
    step(3.1);
    ASSERT_EQ(scene(), "SceneMap");
    ASSERT_FALSE(button(2)->unlock);

    ASSERT_TRUE(tap("Canvas/Viewport/Offset/Grid/Level1"));
    ASSERT_TRUE(shown("Canvas/LevelScreen"));
    step(1);  // the popup slides in
    ASSERT_TRUE(tap("Canvas/LevelScreen/btnPlay"));
    EXPECT_TRUE(shown("Canvas/Loading(Clone)"));
    step(3.1);
    ASSERT_EQ(scene(), "SceneGameplay");
    EXPECT_EQ(GameSetting::Num_Levels, 1);
    EXPECT_EQ(GameSetting::Round_Pan_Num, 1) << "restaurant 1's counts";

    // The won screen's progress keys, then its continue path back to the map.
    store().setInt("Levels", 2);
    store().setInt("numberStar1", 3);
    store().setInt("openNewLevel", 1);
    GameSetting::Current_Coins = 0;
    GameManage::current()->GameWin();
    step(3.1);
    ASSERT_EQ(scene(), "SceneMap");
    EXPECT_TRUE(button(2)->unlock);
    EXPECT_EQ(button(1)->star->sprite.path, "MapScreen/3star");
    EXPECT_FALSE(button(3)->unlock);
    EXPECT_EQ(store().getInt("openNewLevel"), 0);
}

// Only taps and drags, as in the window: the menu's developer switch, Play, the map dragged to the level (and
// the teleport for the second map), the level's button and the popup's Play.
TEST_F(MapWalkTest, EveryKitchenIsReachedFromTheMainMenuWithTheDeveloperSwitch) {
    struct Case {
        int level;
        const char* kitchen;
    };
    const Case cases[] = {{1, "SceneGameplay"}, {31, "Restaurant2"}, {71, "Restaurant3"}, {121, "Restaurant4"},
                          {161, "Restaurant5"}, {201, "Restaurant6"}, {241, "Restaurant7"}};
    const std::string grid = "Canvas/Viewport/Offset/Grid/";
    // Drags the map until the object is well inside the screen.
    auto bringIntoView = [&](const std::string& path) {
        for (int i = 0; i < 40; ++i) {
            eng::Vec2 at;
            if (!centreOf(path, at)) return false;
            if (at.x > 300 && at.x < 1620) return true;
            float by = std::clamp(960 - at.x, -800.0f, 800.0f);
            drag(eng::Vec2{960 - by / 2, 80}, eng::Vec2{960 + by / 2, 80});
        }
        return false;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        loadScene(1);
        frames(1);
        // The switch opens every level from its second press on a fresh menu (its first one closes them).
        for (int press = 0; press < 2 && !GameSetting::unlock_aLl_level; ++press) {
            ASSERT_TRUE(tap("Canvas/Developer/btnUnlockAll"));
        }
        ASSERT_TRUE(GameSetting::unlock_aLl_level);
        ASSERT_TRUE(tap("Canvas/btnPlay"));
        step(3.1);
        ASSERT_EQ(scene(), "SceneMap");
        if (c.level > 160) {
            ASSERT_TRUE(bringIntoView(grid + "Teleport/btnTeleport"));
            ASSERT_TRUE(tap(grid + "Teleport/btnTeleport"));
            frames(1);
            ASSERT_EQ(scene(), "Map2");
        }
        std::string button = grid + "Level" + std::to_string(c.level);
        ASSERT_TRUE(bringIntoView(button));
        ASSERT_TRUE(tap(button));
        ASSERT_EQ(GameSetting::Num_Levels, c.level);
        step(1);
        ASSERT_TRUE(tap("Canvas/LevelScreen/btnPlay"));
        step(3.1);
        EXPECT_EQ(scene(), c.kitchen);
    }
    GameSetting::unlock_aLl_level = false;
}

}  // namespace
