// The pause popup: it opens and closes while time stands still, restarts without a life, leaves, goes to the menu.
#include <string>

#include "HudFixture.h"
#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "hud/PauseGameControll.h"
#include "map/LoadData.h"

namespace test {
namespace {

using GS = GameSetting;

// Checks the pause popup through its own handlers: continue, restart, leave and menu. PauseGame
// freezes the time scale, so the popup has to animate on real time, and each way out must put the
// time scale and game state where the next screen expects them. SetUp starts level 12 with three
// lives, and the tests compare GameManage addresses to tell a reloaded scene from the old one.
class PausePopupTest : public HudFixture {
protected:
    void SetUp() override {
        setLives(3);
        GS::Num_Levels = 12;
        startLevel();
        stopArrivals();
        manage().goldPopup->setActive(false);
    }
    PauseGameControll& pause() { return *manage().popupPause->getComponent<PauseGameControll>(); }
    float scale() { return manage().popupPause->transform().localScale.x; }
};

TEST_F(PausePopupTest, ItGrowsAndShrinksOnRealTimeWhileTheLevelIsFrozen) {
    manage().PauseGame();
    EXPECT_EQ(engine().time().timeScale, 0.0f);
    EXPECT_EQ(textOf(pause().titleLevel), "Level 12");
    EXPECT_LT(scale(), 0.5f);
    // A quarter of a second is enough to reach full size although the time scale is 0; the level
    // clock must not move even over two seconds.
    step(0.25);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    const int clock = GS::TIME_LEVEL;
    step(2);
    EXPECT_EQ(GS::TIME_LEVEL, clock);

    pause().ContinusGame();
    EXPECT_EQ(GS::_gameState, GameState::isPlaying);
    EXPECT_EQ(engine().time().timeScale, 1.0f);
    EXPECT_TRUE(shown(manage().popupPause));
    GameManage* playing = &manage();
    // Play has already resumed here while the popup is still visible, so its buttons can be hit. A
    // restart at this point would throw away the level just continued.
    ASSERT_TRUE(tap("Canvas/GameController/PopupPause/btnRestart"));  // pressed while it shrinks away
    step(0.25);
    EXPECT_FALSE(shown(manage().popupPause));
    EXPECT_EQ(&manage(), playing) << "a closing popup ignores its buttons";

    // Leave, come back from the life popup, pause again: it grows from nothing once more.
    eng::GameObject* lifePopup = pause().lostHeart.get();
    ASSERT_NE(lifePopup, nullptr);
    manage().PauseGame();
    step(0.25);
    pause().ClickBackMap();
    EXPECT_FALSE(shown(manage().popupPause));
    EXPECT_TRUE(lifePopup->activeSelf());
    EXPECT_EQ(GS::_gameState, GameState::isPause);
    EXPECT_EQ(engine().time().timeScale, 0.0f);
    // The life popup is closed and the level set back to playing by hand. The popup had reached
    // full size before, so a small scale after PauseGame shows that opening starts the growth
    // over.
    lifePopup->setActive(false);
    GS::_gameState = GameState::isPlaying;
    manage().settime = 0;
    manage().PauseGame();
    EXPECT_LT(scale(), 0.5f);
}

TEST_F(PausePopupTest, RestartReloadsTheLevelAtOnceWithoutSpendingALife) {
    LoadData::instance = nullptr;
    GameConstan::notFire = true;
    // Adding the difference brings the stock to exactly 2 whatever was stored, so the one boost
    // taken by the restarted level leaves 1.
    GameConstan::AddNumberNotFire(2 - GameConstan::GetNumberNotFire());
    manage().PauseGame();
    GameManage* before = &manage();
    pause().ResetGame();
    EXPECT_EQ(engine().time().timeScale, 1.0f);
    EXPECT_EQ(GS::_gameState, GameState::isPlaying);
    frames(1);
    EXPECT_NE(&manage(), before);
    EXPECT_EQ(GS::Num_Levels, 12);
    EXPECT_EQ(GameConstan::GetHeart(), 3);
    EXPECT_EQ(GameConstan::GetNumberNotFire(), 1) << "the new start takes the selected boost again";
}

TEST_F(PausePopupTest, TheMenuButtonStoresTheFirstLevelWhenNoneIsUnlockedAndLoadsTheMenu) {
    // -1 stands for no stored level, in which case level 1 is written and selected; a stored 17 is
    // kept.
    for (int stored : {-1, 17}) {
        SCOPED_TRACE(stored);
        startLevel();
        manage().goldPopup->setActive(false);
        store().deleteKey("Levels");
        if (stored > 0) store().setInt("Levels", stored);
        manage().PauseGame();
        pause().BackWorldMap();
        EXPECT_EQ(store().getInt("Levels", -1), stored > 0 ? stored : 1);
        EXPECT_EQ(GS::Num_Levels, stored > 0 ? stored : 1);
        EXPECT_EQ(engine().time().timeScale, 1.0f);
        EXPECT_NE(manage().popupPause->find("Rating(Clone)"), nullptr);
        EXPECT_EQ(GS::_gameState, GameState::isPause) << "the map puts it back";
        frames(1);
        EXPECT_EQ(engine().activeSceneName(), "MainMenu");
        EXPECT_EQ(GameConstan::GetHeart(), 3);
        // These statics survive the change of scene, so they are put back before the next round
        // starts a level.
        GS::_gameState = GameState::isPlaying;
        GS::Num_Levels = 12;
    }
}

}  // namespace
}  // namespace test
