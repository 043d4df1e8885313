// Buying and losing lives: the buy-life popup, the remembered level, the in-level life popup and the flying heart.
#include <gtest/gtest.h>

#include "MapFixture.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "core/RestaurantProfile.h"
#include "hud/GameLost.h"
#include "level/GameManage.h"
#include "map/BuyHeart.h"
#include "map/LostHeart.h"

namespace {

using test::MapFixture;

// Sets up a player's lives and gems in the settings store, drives the life popups on the real map
// and kitchen scenes, and compares the stored totals with what is on screen. The map's popup is
// opened and pressed through its methods, the in-level one first through its methods and later by
// taps alone. Most checks come in pairs: one straight after the press for what must happen at
// once, one after a step for what a closing popup or a loading wait delays. Loading a scene
// replaces its objects, so popup and level pointers are fetched again after each load.
class LivesTest : public MapFixture {
protected:
    int lives() { return GameConstan::GetHeart(); }
    int gems() { return GameConstan::GetGem(); }
    // findAny also reaches hidden objects, whereas find, and so shown, sees the popup only once it
    // is open.
    BuyHeart* openBuyHeart() {
        findAny("Canvas/BuyHeart")->setActive(true);
        return BuyHeart::intance.get();
    }
};

TEST_F(LivesTest, YesRestoresFiveLivesForFiveGemsAndOtherwiseClosesAtOnce) {
    struct Case {
        int livesBefore, gemsBefore;
        int livesAfter, gemsAfter;
        bool openRightAfter;  // still open in the frame of the press
    };
    // The price is 5 gems and the purchase fills up to 5 lives instead of adding 5: 4 lives and 5
    // gems become 5 and 0, 2 lives and 9 gems become 5 and 4. With 4 gems nothing changes and the
    // popup goes at once. At 5 lives nothing is charged.
    const Case cases[] = {{0, 0, 0, 0, false}, {0, 4, 0, 4, false}, {3, 4, 3, 4, false}, {0, 5, 5, 0, true},
                          {4, 5, 5, 0, true},  {2, 9, 5, 4, true},  {5, 5, 5, 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.livesBefore << " lives, " << c.gemsBefore << " gems");
        // Wipes the row before, and with it the tutorial marks stored by the fixture's
        // constructor. The popup's method is called directly here, so no tap has to reach a
        // button.
        store().deleteAll();
        store().setInt("PlayerHeart", c.livesBefore);
        store().setInt("PlayerGems1", c.gemsBefore);
        loadScene(2);
        BuyHeart* popup = openBuyHeart();
        EXPECT_EQ(popup->content->text, c.livesBefore == 0 ? BuyHeart::kOutOfLivesText : BuyHeart::kAskText);
        popup->Buy1Heart();
        EXPECT_EQ(lives(), c.livesAfter);
        EXPECT_EQ(gems(), c.gemsAfter);
        // Read before any time passes. After a purchase the popup is still open here and gone 0.3
        // seconds later; with too few gems it is already closed.
        EXPECT_EQ(shown("Canvas/BuyHeart"), c.openRightAfter);
        EXPECT_EQ(bar()->txtGems->text, std::to_string(c.gemsAfter));
        step(0.3);
        EXPECT_EQ(shown("Canvas/BuyHeart"), c.livesBefore == 5) << "at 5 lives Yes leaves it open";
    }
}

// Tapping a level with no life opens the buy-life popup in place of the level popup, and the pick
// waits behind whenNoheart. A purchase uses the pick up, closing the popup discards it; both must
// lower the flag.
TEST_F(LivesTest, ALevelPickedWithNoLifeOpensOnceALifeIsBoughtAndIsDroppedOnClose) {
    store().setInt("Levels", 10);
    store().setInt("PlayerHeart", 0);
    store().setInt("PlayerGems1", 5);
    openMap(1);
    ASSERT_TRUE(tap("Canvas/Viewport/Offset/Grid/Level6"));
    ASSERT_TRUE(shown("Canvas/BuyHeart"));
    BuyHeart::intance->Buy1Heart();
    EXPECT_EQ(lives(), 5);
    EXPECT_EQ(gems(), 0);
    EXPECT_EQ(GameSetting::Num_Levels, 6);
    EXPECT_EQ(store().getInt("startBoost1"), 1);
    EXPECT_TRUE(shown("Canvas/LevelScreen"));
    EXPECT_FALSE(GameConstan::whenNoheart);
    step(0.3);
    EXPECT_FALSE(shown("Canvas/BuyHeart"));

    // With no life and the close button: the popup ends closed and the level is forgotten.
    store().setInt("PlayerHeart", 0);
    openMap(1);
    // A value other than the tapped 7, so that reading 2 again at the end proves the dropped pick
    // left the selected level alone.
    GameSetting::Num_Levels = 2;
    ASSERT_TRUE(tap("Canvas/Viewport/Offset/Grid/Level7"));
    BuyHeart::intance->ClosedPopup();
    step(0.3);
    EXPECT_FALSE(shown("Canvas/BuyHeart"));
    EXPECT_FALSE(shown("Canvas/LevelScreen"));
    EXPECT_EQ(GameSetting::Num_Levels, 2);
    EXPECT_FALSE(GameConstan::whenNoheart);
}

TEST_F(LivesTest, AfterALifeVideoTheVideoButtonRestsFiveMinutesAcrossReopening) {
    openMap(1);
    store().setInt("PlayerHeart", 2);
    BuyHeart* popup = openBuyHeart();
    // Called directly in place of a watched video. It swaps the buy-life popup for the reward
    // popup and stores the mark that the video button is resting.
    popup->RewardCallBack();
    EXPECT_TRUE(GameConstan::isHeartReward);
    EXPECT_FALSE(shown("Canvas/BuyHeart"));
    EXPECT_TRUE(popup->RewardHeartPopUp->activeSelf());
    EXPECT_EQ(store().getInt("show ads VideoForHeart"), 1);

    // The reload discards the first popup, so the countdown seen below can only come from the
    // store.
    openMap(1);
    popup = openBuyHeart();
    frames(1);
    EXPECT_FALSE(popup->watchVideoForHeart->enabled());
    EXPECT_TRUE(popup->timePopup->activeSelf());
    // Accepts 05:00 and 04:50 to 04:59, which leaves about ten seconds for the reload before the
    // check fails.
    EXPECT_TRUE(popup->TimeWatchAdsForHeart->text.starts_with("04:5") || popup->TimeWatchAdsForHeart->text == "05:00");
}

class LostHeartTest : public MapFixture {
protected:
    // Returns the popup already open. Num_Levels is set before the load so that scene and level
    // agree: level 45, for example, plays in Restaurant2. The pointer holds until the next scene
    // load.
    LostHeart* inLevel(int level) {
        GameSetting::Num_Levels = level;
        loadScene(RestaurantProfile::forLevel(level)->gameplayScene);
        frames(1);
        // The level's own popup, hidden until the pause popup or the lost screen shows it.
        eng::GameObject* o = findAny("Canvas/GameController/LostHeart");
        EXPECT_FALSE(o->activeSelf());
        o->setActive(true);
        return o->getComponent<LostHeart>();
    }
};

TEST_F(LostHeartTest, LeavingSpendsALifeAndOpensTheMapOfTheHighestUnlockedLevel) {
    struct Case {
        int level;
        std::optional<int> levels;  // stored "Levels"
        int selected;
        const char* map;
    };
    // The stored "Levels" decides the map, not the level being left: leaving level 45 with 165
    // unlocked selects 165 and opens Map2. With nothing stored, level 1 is selected and written
    // back.
    const Case cases[] = {{45, 165, 165, "Map2"}, {3, 12, 12, "SceneMap"}, {3, std::nullopt, 1, "SceneMap"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        store().deleteAll();
        if (c.levels) store().setInt("Levels", *c.levels);
        LostHeart* popup = inLevel(c.level);
        // Time stands still as in a paused level, so the 1 read below must come from BackMap.
        engine().time().timeScale = 0;
        popup->BackMap();
        EXPECT_EQ(engine().time().timeScale, 1);
        // The store was emptied, which counts as 5 lives, so one loss leaves 4. The life, the
        // selected level and the heart flag are all settled before the loading wait starts.
        EXPECT_EQ(GameConstan::GetHeart(), 4);
        EXPECT_TRUE(store().hasKey("sTimeDelayheart")) << "the refill starts";
        EXPECT_TRUE(HeartControl::isHeartAnimation);
        EXPECT_EQ(GameSetting::Num_Levels, c.selected);
        EXPECT_EQ(store().getInt("Levels"), c.selected);
        // Outlasts the loading wait, after which the map is the active scene.
        step(3.1);
        EXPECT_EQ(scene(), c.map);
        // The map plays the heart once.
        frames(1);
        EXPECT_FALSE(HeartControl::isHeartAnimation);
        EXPECT_NE(find("Canvas/TopBar/Lives/HeartFly"), nullptr);
    }
}

TEST_F(LostHeartTest, RestoringWithFiveGemsReplaysTheLevelAtOnceWithoutALostScreen) {
    store().setInt("PlayerHeart", 0);
    store().setInt("PlayerGems1", 5);
    LostHeart* popup = inLevel(45);
    // An impossible star limit, set after inLevel because the load fills in the real one. A
    // positive value later shows that the restart read the level again.
    GameSetting::STAR1 = -1;
    popup->BuyHeart();
    EXPECT_EQ(GameConstan::GetHeart(), 5);
    EXPECT_EQ(GameConstan::GetGem(), 0);
    EXPECT_GT(GameSetting::STAR1, 0) << "the level's rows were read again";
    frames(1);
    EXPECT_EQ(scene(), "Restaurant2");
    EXPECT_EQ(GameConstan::GetHeart(), 5) << "a replay spends no life";

    store().setInt("PlayerHeart", 0);
    store().setInt("PlayerGems1", 4);
    // The replay replaced the scene, so the popup is fetched anew. With 4 gems it closes in the
    // same frame and the gems stay.
    popup = inLevel(45);
    popup->BuyHeart();
    EXPECT_FALSE(popup->gameObject()->activeSelf()) << "too few gems: the popup goes";
    EXPECT_EQ(GameConstan::GetGem(), 4);
}

TEST_F(LostHeartTest, StayingResumesTheLevel) {
    LostHeart* popup = inLevel(3);
    engine().time().timeScale = 0;
    GameSetting::_gameState = GameState::isPause;
    // The clock and the playing state come back at once, while the popup itself needs the
    // following 0.3 seconds to disappear.
    popup->ClosedPopUp();
    EXPECT_EQ(engine().time().timeScale, 1);
    EXPECT_EQ(GameSetting::_gameState, GameState::isPlaying);
    step(0.3);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

// The life popup reached by a player's taps in a real level, after the goal popup has left.
class LifePopupPlayTest : public MapFixture {
protected:
    static constexpr const char* kLevel = "Canvas/GameController/";
    // Marks the tutorials done, loads the level and waits 6.5 seconds for the goal popup to leave,
    // so that taps reach the level's own controls. A failed ASSERT in a helper like this ends the
    // helper, not the test that called it.
    void playLevel(int level) {
        test::storeTutorialsDone(store());
        GameSetting::Num_Levels = level;
        loadScene(RestaurantProfile::forLevel(level)->gameplayScene);
        frames(1);
        step(6.5);
        ASSERT_FALSE(GameManage::current()->goldPopup->activeSelf());
    }
    bool tapIn(const std::string& path) { return tap(kLevel + path); }
    // Goes from the pause popup to the life popup. No life is spent yet; that happens on its leave
    // button.
    void leaveThroughPause() {
        ASSERT_TRUE(tapIn("TopBar/btnPause"));
        step(0.3);
        ASSERT_TRUE(tapIn("PopupPause/btnBackMap"));
        step(0.3);
        ASSERT_TRUE(shown(std::string(kLevel) + "LostHeart"));
    }
    // The restarted level plays: the clock counts once the goal popup has left, and the pause button pauses.
    void expectPlaying(GameManage* before) {
        GameManage* now = GameManage::current();
        ASSERT_NE(now, nullptr);
        // A replay loads the scene again and so brings a new GameManage. The caller must take the
        // old pointer before pressing restore.
        EXPECT_NE(now, before) << "the level was loaded anew";
        EXPECT_EQ(GameSetting::_gameState, GameState::isPlaying);
        EXPECT_EQ(engine().time().timeScale, 1.0f);
        EXPECT_FALSE(GameLost::errorPlay);
        step(6.5);
        EXPECT_FALSE(now->goldPopup->activeSelf()) << "the goal popup leaves";
        // Read once the goal popup has gone, since the clock does not count before that. This
        // needs a time-limited level.
        const int clock = GameSetting::TIME_LEVEL;
        step(2.1);
        EXPECT_LT(GameSetting::TIME_LEVEL, clock) << "the level clock counts";
        ASSERT_TRUE(tapIn("TopBar/btnPause"));
        step(0.3);
        EXPECT_TRUE(shown(std::string(kLevel) + "PopupPause")) << "the pause button pauses";
        ASSERT_TRUE(tapIn("PopupPause/btnContinue"));
    }
};

// The 10 gems cover both halves: the first restore takes lives from 3 to 5 and leaves 5 gems, the
// second spends those.
TEST_F(LifePopupPlayTest, RestoringLivesReplaysALevelThatPlays) {
    // From the pause popup's leave, with lives to restore.
    store().setInt("PlayerHeart", 3);
    store().setInt("PlayerGems1", 10);
    playLevel(4);  // time-limited: its clock counts
    leaveThroughPause();
    GameManage* before = GameManage::current();
    ASSERT_TRUE(tapIn("LostHeart/Panel/btnRestore"));
    EXPECT_EQ(GameConstan::GetHeart(), 5);
    EXPECT_EQ(GameConstan::GetGem(), 5);
    expectPlaying(before);

    // From the lost screen's Replay with no life left.
    store().setInt("PlayerHeart", 1);
    playLevel(4);
    // Shows the lost screen by hand instead of losing the level. Within 1.5 seconds it takes the
    // last life, 1 to 0, and its Replay then leads to the life popup instead of a restart.
    GameManage::current()->_gameLose->setActive(true);
    GameLost::errorPlay = true;
    step(1.5);
    ASSERT_EQ(GameConstan::GetHeart(), 0);
    ASSERT_TRUE(tapIn("GameLost/btnReplay"));
    step(0.3);
    before = GameManage::current();
    ASSERT_TRUE(tapIn("LostHeart/Panel/btnRestore"));
    EXPECT_EQ(GameConstan::GetHeart(), 5);
    EXPECT_EQ(GameConstan::GetGem(), 0);
    expectPlaying(before);
}

TEST_F(LifePopupPlayTest, AtFiveLivesTheRestoreChargesNothing) {
    store().setInt("PlayerHeart", 5);
    store().setInt("PlayerGems1", 10);
    playLevel(4);
    leaveThroughPause();
    GameManage* before = GameManage::current();
    ASSERT_TRUE(tapIn("LostHeart/Panel/btnRestore"));
    // Gives a replay the frame in which it would have replaced the GameManage; the same pointer
    // afterwards means none was started.
    frames(1);
    EXPECT_EQ(GameConstan::GetGem(), 10);
    EXPECT_EQ(GameConstan::GetHeart(), 5);
    EXPECT_EQ(GameManage::current(), before) << "nothing bought, nothing replayed";
    EXPECT_TRUE(shown(std::string(kLevel) + "LostHeart"));
}

TEST_F(LifePopupPlayTest, LeavingDuringTheLoadingWaitCostsOneLife) {
    store().setInt("PlayerHeart", 5);
    store().setInt("Levels", 4);
    playLevel(4);
    leaveThroughPause();
    ASSERT_TRUE(tapIn("LostHeart/Panel/btnLeave"));
    EXPECT_EQ(GameConstan::GetHeart(), 4);
    // Three half-second passes stay inside the loading wait. The results of the taps are ignored,
    // because landing on the overlay is what is expected. If they got through, each further leave
    // would cost another life.
    for (int i = 0; i < 3; ++i) {
        step(0.5);
        // Every control of the level lies under the overlay now.
        for (const char* control : {"LostHeart/Panel/btnLeave", "LostHeart/Panel/btnStay", "TopBar/btnPause"})
            if (find(std::string(kLevel) + control)) tapIn(control);
    }
    EXPECT_EQ(GameConstan::GetHeart(), 4) << "one leave per wait";
    step(1.5);
    EXPECT_EQ(scene(), "SceneMap");
    EXPECT_EQ(GameConstan::GetHeart(), 4);
}

TEST_F(LifePopupPlayTest, AfterALeaveTheMapTeachesTheLostLifeOnce) {
    constexpr const char* kTutorial = "Canvas/MapController/TutorialMap(Clone)";
    store().setInt("Levels", 4);
    playLevel(4);
    // Must follow playLevel, which stores every tutorial as done; deleted earlier, the key would
    // be written again and the lost-life step would not show.
    store().deleteKey("TutorialSubHeart");
    leaveThroughPause();
    ASSERT_TRUE(tapIn("LostHeart/Panel/btnLeave"));
    // The wait has a limit of 4 seconds, and a negative result means the map did not open in time.
    ASSERT_GE(secondsUntil([this] { return scene() == "SceneMap"; }, 4), 0);
    frames(2);
    ASSERT_TRUE(shown(std::string(kTutorial) + "/Tutorial8")) << "the lost-life step shows";
    ASSERT_TRUE(tap(std::string(kTutorial) + "/Tutorial8/btnStep"));
    EXPECT_EQ(store().getInt("TutorialSubHeart"), 1);
    openMap(1);
    frames(1);
    EXPECT_EQ(findAny(kTutorial), nullptr) << "with every step done the map makes no tutorial";
}

TEST_F(LifePopupPlayTest, ALevelPopupShowsItsOwnLevelsStars) {
    store().setInt("Levels", 10);
    // Levels 6 and 7 get different star counts, so a popup that still shows the stars of the level
    // opened before it is noticed.
    store().setInt("numberStar7", 3);
    store().setInt("numberStar6", 1);
    store().setInt("PlayerGems1", 5);
    // Counts the star images that carry the earned-star sprite.
    auto starsShown = [] {
        int n = 0;
        for (auto& s : LevelScreen::instance->star) n += s->sprite.path == "Star/star-level";
        return n;
    };
    openMap(1);
    ASSERT_TRUE(tap("Canvas/Viewport/Offset/Grid/Level7"));
    step(1.5);
    EXPECT_EQ(starsShown(), 3);
    ASSERT_TRUE(tap("Canvas/LevelScreen/btnClose"));
    step(0.5);

    // Level 6 picked with no life: the buy-life popup reopens its level popup once a life is bought.
    store().setInt("PlayerHeart", 0);
    ASSERT_TRUE(tap("Canvas/Viewport/Offset/Grid/Level6"));
    step(0.3);
    ASSERT_TRUE(tap("Canvas/BuyHeart/Panel/btnYes"));
    ASSERT_TRUE(shown("Canvas/LevelScreen"));
    EXPECT_EQ(GameSetting::Num_Levels, 6);
    step(1.5);
    EXPECT_EQ(starsShown(), 1);

    // Back from the upgrade scene, the popup of the level being played reopens.
    LevelScreen::numberStar = 3;  // as the last level tapped left it
    // Makes the map open the level popup by itself for Num_Levels, still 6 here. It must show that
    // level's 1 star and not the 3 left in numberStar.
    LoadData::fromUgrade = true;
    openMap(1);
    ASSERT_TRUE(shown("Canvas/LevelScreen"));
    step(1.5);
    EXPECT_EQ(starsShown(), 1);
}

TEST_F(LostHeartTest, TheHeartFliesOnlyOnceAfterALoss) {
    store().setInt("PlayerHeart", 4);
    HeartControl::isHeartAnimation = true;
    openMap(1);
    eng::GameObject* heart = findAny("Canvas/TopBar/Lives/HeartFly");
    ASSERT_TRUE(heart->activeSelf());
    // With 4 lives left the lost one was the fifth, so the flight starts at Heart5.
    EXPECT_EQ(heart->transform().localPosition, findAny("Canvas/TopBar/Lives/Heart5")->transform().localPosition);
    step(1.9);
    EXPECT_NEAR(heart->transform().localPosition.y, -150, 1);
    EXPECT_NEAR(heart->transform().localScale.x, 0, 0.01);
    // The first opening used up isHeartAnimation, so the heart stays hidden on the second.
    openMap(1);
    EXPECT_FALSE(findAny("Canvas/TopBar/Lives/HeartFly")->activeSelf());
}

}  // namespace
