// Every popup blocks what lies under it: opened by taps, it keeps a tap on a control of the screen behind it
// from doing anything, on the maps and in the kitchen (the upgrade scene's popup has its test with the scene).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/GameSetting.h"
#include "engine/Text.h"
#include "level/GameManage.h"
#include "map/MapFixture.h"

namespace {

class PopupBlockingTest : public test::MapFixture {
protected:

    std::string textOf(const char* path) const {
        eng::GameObject* o = find(path);
        eng::Text* t = o ? o->getComponent<eng::Text>() : nullptr;
        return t ? t->text : std::string();
    }
};

TEST_F(PopupBlockingTest, ATapOnAControlUnderAShownPopupDoesNothing) {
    struct Case {
        const char* label;
        int scene;                        // build index
        std::vector<const char*> opens;   // the taps that open the popup
        const char* popup;                // shown once they are done
        const char* under;                // a control of the screen behind it
        std::function<bool()> fired;      // what that control would have done
    };
    const auto showing = [this](const char* path) { return [this, path] { return shown(path); }; };
    const Case cases[] = {
        {"level popup over Free coins", 2, {"Canvas/Viewport/Offset/Grid/Level1"}, "Canvas/LevelScreen",
         "Canvas/btnFreeRewards", showing("Canvas/FreeCoinGem")},
        {"level popup over Missions", 2, {"Canvas/Viewport/Offset/Grid/Level1"}, "Canvas/LevelScreen",
         "Canvas/btnMission", showing("Canvas/Missions")},
        {"free-gem popup over Boosts", 2, {"Canvas/TopBar/btnWatchAds"}, "Canvas/WatchAd", "Canvas/btnBoostShop",
         showing("Canvas/BoostShop")},
        {"free rewards over Missions", 2, {"Canvas/btnFreeRewards"}, "Canvas/FreeCoinGem", "Canvas/btnMission",
         showing("Canvas/Missions")},
        {"missions over Boosts", 2, {"Canvas/btnMission"}, "Canvas/Missions", "Canvas/btnBoostShop",
         showing("Canvas/BoostShop")},
        {"boost shop over Free coins", 2, {"Canvas/btnBoostShop"}, "Canvas/BoostShop", "Canvas/btnFreeRewards",
         showing("Canvas/FreeCoinGem")},
        {"boost description over the shop's rows", 2, {"Canvas/btnBoostShop", "Canvas/BoostShop/Row0/btnInfo"},
         "Canvas/BoostShop/InfoBoost", "Canvas/BoostShop/Row5/btnInfo",
         [this] { return textOf("Canvas/BoostShop/InfoBoost/title") == "Lives"; }},
        {"second map: free-gem popup over Boosts", 11, {"Canvas/TopBar/btnWatchAds"}, "Canvas/WatchAd",
         "Canvas/btnBoostShop", showing("Canvas/BoostShop")},
        {"kitchen missions over Pause", 3, {"Canvas/GameController/TopBar/btnMission"},
         "Canvas/GameController/MissionPanel", "Canvas/GameController/TopBar/btnPause",
         showing("Canvas/GameController/PopupPause")},
        {"kitchen pause over Missions", 3, {"Canvas/GameController/TopBar/btnPause"},
         "Canvas/GameController/PopupPause", "Canvas/GameController/TopBar/btnMission",
         showing("Canvas/GameController/MissionPanel")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        store().setInt("Levels", 150);
        test::storeTutorialsDone(store());
        GameSetting::Num_Levels = c.scene == 3 ? 12 : 0;
        loadScene(c.scene);
        frames(2);
        if (c.scene == 3) step(6);  // the goal popup has gone and the pause button works
        for (const char* path : c.opens) {
            ASSERT_TRUE(tap(path));
            step(1);
        }
        ASSERT_TRUE(shown(c.popup));
        ASSERT_FALSE(c.fired()) << "already so before the tap";
        eng::Vec2 at;
        ASSERT_TRUE(centreOf(c.under, at));
        tap(at);
        step(1);
        EXPECT_FALSE(c.fired()) << "a tap went through the popup to " << c.under;
        EXPECT_TRUE(shown(c.popup));
        engine().time().timeScale = 1;
    }
}

}  // namespace
