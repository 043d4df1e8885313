// The build table: every build index of the game loads a scene that holds what the shared code looks up there.
#include <gtest/gtest.h>

#include <string>

#include "core/BackgroudMusic.h"
#include "core/Immortal.h"
#include "core/UpgradeManage.h"
#include "level/GameManage.h"
#include "map/MapController.h"
#include "map/TopBarMap.h"
#include "scenes/SceneTable.h"
#include "support/Harness.h"

namespace {

// Loads the scenes of the build table one after another in a single engine and checks that each
// holds the objects other code looks up by path, tag, type or static instance. Two flags per row
// choose the checks: kitchens need a level controller and music, maps their popups and controller,
// and the remaining rows an upgrade screen, apart from the first two. The scenes are registered in
// the fixture's constructor, so they are known before a test body runs.
class SceneTableTest : public test::Harness {
protected:
    SceneTableTest() { scenes::registerScenes(engine()); }
};

TEST_F(SceneTableTest, EveryBuildIndexLoadsItsSceneWithTheObjectsLookedUpThere) {
    struct Expect {
        int index;
        const char* name;
        bool kitchen;
        bool map;
    };
    const Expect table[] = {
        {0, "StartUp", false, false},        {1, "MainMenu", false, false},     {2, "SceneMap", false, true},
        {3, "SceneGameplay", true, false},   {4, "SceneUpgrade", false, false}, {5, "Upgrade2", false, false},
        {6, "Restaurant2", true, false},     {7, "Upgrade3", false, false},     {8, "Restaurant3", true, false},
        {9, "Upgrade4", false, false},       {10, "Restaurant4", true, false},  {11, "Map2", false, true},
        {12, "Restaurant5", true, false},    {13, "Upgrade5", false, false},    {14, "Restaurant6", true, false},
        {15, "Upgrade6", false, false},      {16, "Restaurant7", true, false},  {17, "Upgrade7", false, false},
    };
    // The loop visits just the rows above, so this count is what catches a scene added to the
    // build without a row here.
    EXPECT_EQ(engine().scenes().sceneCountInBuild(), std::size(table));
    for (const Expect& e : table) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(engine().scenes().indexOf(e.name), e.index);
        loadScene(e.index);
        EXPECT_EQ(engine().activeSceneName(), e.name);
        EXPECT_NE(find("Canvas"), nullptr);
        if (e.index == 0) continue;  // with no download address it opens the main menu at once
        // A frame runs before the lookups below, which include static instances.
        frames(1);
        if (e.kitchen) {
            eng::GameObject* level = engine().findWithTag("GameController");
            // ASSERT is needed because the pointer is used next; a failure here ends the whole
            // test, so later scenes go unchecked.
            ASSERT_NE(level, nullptr);
            EXPECT_GE(level->childCount(), 10u) << "the overlay hides ten children of the level controller";
            EXPECT_NE(find("Canvas/Firework"), nullptr);
            EXPECT_NE(GameManage::instance.get(), nullptr);
            ASSERT_NE(BackgroudMusic::Intance(), nullptr) << "the level screens pause and resume it";
            // Many scenes are loaded in turn, so the music object must be shown to belong to the
            // active scene and not to be left over from an earlier one.
            EXPECT_EQ(BackgroudMusic::Intance()->gameObject()->scene(), &engine().activeScene());
            EXPECT_NE(Immortal::instance.get(), nullptr);
        } else if (e.map) {
            for (const char* popup : {"WatchAd", "FreeCoinGem", "BuyHeart"})
                EXPECT_NE(findAny(std::string("Canvas/") + popup), nullptr) << popup;
            ASSERT_NE(MapController::instance.get(), nullptr);
            EXPECT_TRUE(MapController::instance->audioMap && MapController::instance->audioWave);
            EXPECT_NE(engine().findObjectOfType<TopBarMap>(), nullptr);
        } else if (e.index != 1) {
            auto* upgrade = engine().findObjectOfType<UpgradeManage>();
            ASSERT_NE(upgrade, nullptr);
            EXPECT_TRUE(upgrade->audio) << "its music";
        }
    }
}

}  // namespace
