// The main menu's Play routing by the unlocked level, and the developer resets.
#include <gtest/gtest.h>

#include "core/GameSetting.h"
#include "core/LoadingAnimation.h"
#include "core/SetData.h"
#include "platform/SettingsStore.h"
#include "scenes/SceneTable.h"
#include "support/Harness.h"

namespace {

// The real scenes are registered, because Play is followed through to the map it opens and not
// just to the request.
class MainMenuPlayTest : public test::Harness {
protected:
    MainMenuPlayTest() { scenes::registerScenes(engine()); }
    // Each call loads the menu afresh, so the store has to be prepared before it. The result is
    // null when the scene has no MenuManager.
    SetData* menu() {
        loadScene(1);
        frames(1);
        eng::GameObject* manager = find("MenuManager");
        return manager ? manager->getComponent<SetData>() : nullptr;
    }
    plat::SettingsStore& store() { return plat::SettingsStore::current(); }
};

TEST_F(MainMenuPlayTest, PlayOpensTheWorldMapOfTheUnlockedLevelBehindTheOverlay) {
    struct Case {
        int levels;  // 0: key absent
        int map;
        const char* scene;
    };
    // The switch lies between 160 and 161. 281 is past the last level, the state after level 280
    // has been won, and must still open the second map.
    const Case cases[] = {{0, 2, "SceneMap"}, {1, 2, "SceneMap"}, {160, 2, "SceneMap"}, {161, 11, "Map2"},
                          {280, 11, "Map2"},  {281, 11, "Map2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels);
        // StartGame stores a level itself, so without the wipe the case with an absent key would
        // see what an earlier run had left.
        store().deleteAll();
        if (c.levels) store().setInt("Levels", c.levels);
        SetData* setData = menu();
        ASSERT_NE(setData, nullptr);
        setData->StartGame();
        EXPECT_EQ(GameSetting::Num_Levels, c.levels ? c.levels : 1);
        EXPECT_EQ(store().getInt("Levels"), c.levels ? c.levels : 1) << "1 is stored when absent";
        eng::GameObject* overlay = findAny("Canvas/Loading(Clone)/Animlogo");
        ASSERT_NE(overlay, nullptr) << "the overlay sits under the menu's canvas";
        EXPECT_FLOAT_EQ(overlay->getComponent<LoadingAnimation>()->timeLoad, 5);
        // The map appears between 2.9 s and 3.1 s after Play. The overlay's timeLoad of 5 is thus
        // not the moment of the scene change.
        step(2.9);
        EXPECT_EQ(engine().activeSceneName(), "MainMenu");
        step(0.2);
        EXPECT_EQ(engine().activeSceneName(), c.scene);
    }
}

TEST_F(MainMenuPlayTest, TheDeveloperResetsWipeTheStoreAndStoreNoDefaults) {
    SetData* setData = menu();
    // Store and record are changed after the menu has loaded, so the reset alone can account for
    // their being undone.
    store().setInt("Levels", 40);
    store().setInt("MeatUp", 3);
    GameSetting::MeatUp = 3;
    setData->resetUpgrade();
    EXPECT_EQ(store().getInt("PlayerCoins"), 1000);
    // The keys themselves are checked, since reading a value would not tell an absent key from a
    // stored default. Reloading the record must use its defaults without writing them back.
    for (const char* gone : {"Levels", "MeatUp", "NumberOpenGame", "KEY_CONTENT_PLIST", "Pan1", "TimeMeat"})
        EXPECT_FALSE(store().hasKey(gone)) << gone;
    EXPECT_EQ(GameSetting::MeatUp, 1) << "the record is reloaded from the empty store";
}

}  // namespace
