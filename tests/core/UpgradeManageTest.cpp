// The upgrade scenes' way back: the world map of the level being played, and the flag that reopens its popup.
#include <gtest/gtest.h>

#include "core/GameSetting.h"
#include "map/LoadData.h"
#include "scenes/SceneTable.h"
#include "support/Harness.h"

namespace {

// Follows the way back from an upgrade scene to the map of the current level, using the game's
// real scene table. Each case loads a scene, taps the back button and waits out the loading
// overlay.
class UpgradeManageTest : public test::Harness {
protected:
    UpgradeManageTest() { scenes::registerScenes(engine()); }
};

TEST_F(UpgradeManageTest, BackReturnsToTheMapOfTheLevelBeingPlayedBehindTheOverlay) {
    struct Case {
        int level;
        int upgradeScene;
        const char* map;
    };
    // Levels 160 and 161 are the two sides of the change from SceneMap to Map2.
    const Case cases[] = {{1, 4, "SceneMap"}, {160, 9, "SceneMap"}, {161, 13, "Map2"}, {280, 17, "Map2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The flag is static, so it is cleared for each case to show that this scene sets it.
        LoadData::fromUgrade = false;
        GameSetting::Num_Levels = c.level;
        loadScene(c.upgradeScene);
        frames(1);
        EXPECT_TRUE(LoadData::fromUgrade) << "set when the upgrade scene first runs";
        ASSERT_TRUE(tap("Canvas/btnBack"));
        EXPECT_NE(findAny("Canvas/Loading(Clone)"), nullptr) << "under the root of the controller's object";
        step(3.1);
        EXPECT_EQ(engine().activeSceneName(), c.map);
    }
    LoadData::fromUgrade = false;
}

}  // namespace
