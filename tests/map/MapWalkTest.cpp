// A player's walk: main menu, world map, level popup, kitchen, a won level and back to the map with the next level open.
#include <gtest/gtest.h>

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

}  // namespace
