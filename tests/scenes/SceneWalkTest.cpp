// A walk through the real scenes, headless: start-up, the main menu, Play to the world map, an upgrade scene and back.
#include <gtest/gtest.h>

#include "core/AdsC.h"
#include "core/GameSetting.h"
#include "core/SoundManager.h"
#include "map/LoadData.h"
#include "platform/SettingsStore.h"
#include "scenes/SceneTable.h"
#include "support/Harness.h"

namespace {

class SceneWalkTest : public test::Harness {
protected:
    SceneWalkTest() { scenes::registerScenes(engine()); }
    std::string scene() { return engine().activeSceneName(); }
};

TEST_F(SceneWalkTest, StartUpToTheMenuThenPlayToTheWorldMapAndBackFromAnUpgradeSceneBehindTheOverlay) {
    loadScene(0);
    frames(2);
    ASSERT_EQ(scene(), "MainMenu") << "with no download address the start-up opens the menu at once";
    ASSERT_NE(SoundManager::_instance.get(), nullptr);
    ASSERT_NE(AdsC::instance.get(), nullptr);
    EXPECT_EQ(plat::SettingsStore::current().getInt("NumberOpenGame"), 1);

    // The settings popup opens over the menu and closes again.
    ASSERT_TRUE(tap("Canvas/btnSetting"));
    step(0.3);
    ASSERT_NE(find("Canvas/SettingsPopup"), nullptr);
    ASSERT_TRUE(tap("Canvas/SettingsPopup/btnClose"));
    step(0.3);
    EXPECT_EQ(find("Canvas/SettingsPopup"), nullptr);

    ASSERT_TRUE(tap("Canvas/btnPlay"));
    ASSERT_NE(find("Canvas/Loading(Clone)/Animlogo/sliderText"), nullptr) << "the overlay shows at once";
    step(3.1);
    ASSERT_EQ(scene(), "SceneMap");
    EXPECT_EQ(find("Canvas/Loading(Clone)"), nullptr) << "the overlay went with the menu";
    EXPECT_NE(LoadData::instance, nullptr) << "the map's level list published the queries";

    // The map's upgrade button opens the restaurant's upgrade scene; Back returns behind the overlay.
    GameSetting::Num_Levels = 1;
    loadScene(4);
    frames(1);
    ASSERT_TRUE(tap("Canvas/btnBack"));
    EXPECT_NE(find("Canvas/Loading(Clone)"), nullptr);
    step(3.1);
    EXPECT_EQ(scene(), "SceneMap");
    EXPECT_FALSE(LoadData::fromUgrade) << "the map consumed the return";
    EXPECT_NE(find("Canvas/LevelScreen"), nullptr) << "and reopened the level popup";
    EXPECT_NE(SoundManager::_instance.get(), nullptr) << "kept across every scene change";
    EXPECT_NE(AdsC::instance.get(), nullptr);
}

}  // namespace
