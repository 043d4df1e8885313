// The level clock, pause and the buy-more offer against the time scale, and the pause popup's music button.
#include "LevelFixture.h"
#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "engine/AudioSource.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "hud/PauseGameControll.h"
#include "hud/TopBar.h"
#include "hud/TutorialController.h"
#include "hud/TutorialRes2.h"

namespace test {
namespace {

using GS = GameSetting;

// Checks what stops the level clock, the delayed calls and the music, and what the top bar shows
// meanwhile. Two switches are kept apart: the engine's time scale, which the pause popup sets to
// 0, and the static game state, which the buy-more offer changes alone. SetUp starts a level with
// the goal popup on screen, and that popup holds the clock and blocks pausing, so tests that need
// either hide it first. A few tests call startLevel again to see how activation reacts to a
// changed store or a newly registered clip.
class PauseAndClockTest : public LevelFixture {
protected:
    // Runs before each test body. Activation is done by then but no frame has run, so a test still
    // sees the level's first tick.
    void SetUp() override { startLevel(); }
    float timeScale() { return engine().time().timeScale; }
    std::string timerText() { return TopBar::instance->txtTimer->text; }
};

TEST_F(PauseAndClockTest, TheClockCountsDownOncePerSecondAndStandsStillForTheGoalPopupAndTheFirstTutorial) {
    ASSERT_TRUE(shown(manage().goldPopup));
    step(2.0);
    EXPECT_EQ(GS::TIME_LEVEL, 60);
    EXPECT_EQ(timerText(), "60");
    manage().goldPopup->setActive(false);
    step(3.0);
    EXPECT_EQ(GS::TIME_LEVEL, 57);
    EXPECT_EQ(timerText(), "57");

    TutorialController::isTutorial = true;
    step(2.0);
    EXPECT_EQ(GS::TIME_LEVEL, 57);
    // Lowered before the next flag is raised, so that the two seconds below test the other
    // tutorial alone: 57 goes to 55.
    TutorialController::isTutorial = false;
    TutorialRes2::isTutorial = true;  // the other kitchens' tutorials let the clock run
    step(2.0);
    EXPECT_EQ(GS::TIME_LEVEL, 55);

    // One second is left and three pass, so the clock has to stop at 0 instead of reaching -2.
    GS::TIME_LEVEL = 1;
    step(3.0);
    EXPECT_EQ(GS::TIME_LEVEL, 0);
    EXPECT_EQ(timerText(), "0");
}

TEST_F(PauseAndClockTest, TheGoalPopupLeavesAfterFiveSecondsAndIsHiddenAtOnceWhileTheFirstTutorialIsDue) {
    step(5.9);
    EXPECT_FALSE(shown(manage().goldPopup));
    // With this key gone the first tutorial is due again. The popup is checked right after the
    // load, with no frame in between, so activation itself has to hide it.
    store().deleteKey("TutorialDay1");
    startLevel();
    EXPECT_FALSE(shown(manage().goldPopup));
}

TEST_F(PauseAndClockTest, ThePausePopupStopsTimeWhileTheBuyMoreOfferOnlyPausesTheGame) {
    manage().goldPopup->setActive(false);
    stopArrivals();
    // Takes the place of the stopped arrival chain with a single arrival at a known moment. One
    // frame passes before the pause, the 3 paused seconds count for nothing, and the 0.25 + 0.35
    // seconds after resuming carry it past 0.5, so exactly one customer stands there at the end.
    manage().invoke("InitChar", 0.5f);
    frames(1);  // the clock's first tick

    manage().PauseGame();
    EXPECT_EQ(GS::_gameState, GameState::isPause);
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_TRUE(shown(manage().popupPause));
    // Clock and combo time are noted after the pause began, so any change over the next three
    // seconds would come from paused time.
    const int clock = GS::TIME_LEVEL;
    const float combo = GameManage::coutTimeCombo;
    step(3.0);
    EXPECT_EQ(GS::TIME_LEVEL, clock);
    EXPECT_TRUE(customers().empty());
    EXPECT_FLOAT_EQ(GameManage::coutTimeCombo, combo);

    manage().popupPause->getComponent<PauseGameControll>()->ContinusGame();
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(GS::_gameState, GameState::isPlaying);
    step(0.25);  // it shrinks away first
    EXPECT_FALSE(shown(manage().popupPause));
    step(0.35);
    EXPECT_EQ(customers().size(), 1u);

    // The offer sets isPause without touching time: the clock and the delayed calls run on.
    manage()._CusBuy->setActive(true);
    EXPECT_EQ(GS::_gameState, GameState::isPause);
    EXPECT_EQ(timeScale(), 1.0f);
    const int before = GS::TIME_LEVEL;
    step(2.0);
    EXPECT_EQ(GS::TIME_LEVEL, before - 2);
    EXPECT_GT(GameManage::coutTimeCombo, 1.9f);
}

TEST_F(PauseAndClockTest, PauseDuringTheGoalPopupChangesNothingAndTwoPressesToggleTheCounter) {
    manage().PauseGame();
    EXPECT_EQ(GS::_gameState, GameState::isPlaying) << "no paused state with nothing on screen";
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(shown(manage().popupPause));
    EXPECT_EQ(manage().settime, 0);

    manage().goldPopup->setActive(false);
    // Presses flip settime between 0 and 1: the first pause gives 1, the second 0, the first
    // resume 1 again. Time stays stopped through all of these and starts only with the second
    // resume, so the time scale can't be read off the counter.
    manage().PauseGame();
    EXPECT_EQ(manage().settime, 1);
    manage().PauseGame();
    EXPECT_EQ(manage().settime, 0);
    EXPECT_EQ(timeScale(), 0.0f);
    manage().ResumeGame();
    EXPECT_EQ(manage().settime, 1);
    EXPECT_EQ(timeScale(), 0.0f);
    manage().ResumeGame();
    EXPECT_EQ(timeScale(), 1.0f);
}

TEST_F(PauseAndClockTest, PauseCopiesTheAdsOnPauseValueOfTheRemoteConfiguration) {
    manage().goldPopup->setActive(false);
    // The remote configuration is kept as plist text under one key. Pausing reads the entry out of
    // it and stores the value under the entry's own name.
    store().setString("KEY_CONTENT_PLIST",
                      "<plist><dict><key>AdsOnPause</key><string>YES</string></dict></plist>");
    manage().PauseGame();
    EXPECT_EQ(store().getString("AdsOnPause"), "YES");
}

TEST_F(PauseAndClockTest, TheOffersAndTheWonScreenPauseTheMusicAndTakingAnOfferResumesIt) {
    // Registered before the second startLevel, so that the new level's track finds its clip and
    // really plays; a silent track could not show a pause.
    engine().resources().registerClip("Music/myMusic/R1_music_FriedChicken", 60);
    startLevel();
    frames(1);
    eng::AudioSource* track = manage().backgroundMusic->getComponent<eng::AudioSource>();
    ASSERT_TRUE(track->isPlaying());
    // AddGem takes a difference, not a total. With 2 gems held this adds 3, which makes the 5 that
    // the offer shows below.
    GameConstan::AddGem(5 - GameConstan::GetGem());
    manage()._CusBuy->setActive(true);
    EXPECT_TRUE(track->isPaused());
    EXPECT_EQ(manage()._CusBuy->find("txtSpoon")->getComponent<eng::Text>()->text, "5");
    manage().NeedCusbuy();
    EXPECT_FALSE(track->isPaused());
    manage()._gameWin->setActive(true);
    EXPECT_TRUE(track->isPaused());
}

TEST_F(PauseAndClockTest, TheMusicButtonSwitchesTheLevelMusicAndItsPicture) {
    eng::Image* picture = manage().popupPause->find("ButtonSound")->getComponent<eng::Image>();
    manage().toggleMusic();
    EXPECT_FALSE(shown(manage().backgroundMusic));
    // The picture names the opposite of the music's state: music off shows "on", music on shows
    // "off".
    EXPECT_EQ(picture->sprite.path, "sound-btn-on");
    manage().toggleMusic();
    EXPECT_TRUE(shown(manage().backgroundMusic));
    EXPECT_EQ(picture->sprite.path, "sound-btn-off");
}

TEST_F(PauseAndClockTest, BarsNeverDivideByZero) {
    TopBar& bar = *TopBar::instance;
    GS::CUS_NUM = 0;
    bar.numberCus = 0;
    // With no customers and a goal of 0 the share would be 0/0. The odd fill of 0.4 is set
    // beforehand to show that the bar is left alone and not reset to empty or full.
    bar.imgNumberCustomer->setFillAmount(0.4f);
    bar.updateProcess();
    EXPECT_FLOAT_EQ(bar.imgNumberCustomer->fillAmount(), 0.4f);

    // A time bar with no span stays where it is.
    manage().goldPopup->setActive(false);
    bar.timeLevel = 0;
    bar.imgTimeProccess->setFillAmount(0.7f);
    frames(3);
    EXPECT_FLOAT_EQ(bar.imgTimeProccess->fillAmount(), 0.7f);
    // Gives the bar a span again: 30 seconds are on the clock, and after 15 of them half the bar
    // is left.
    bar.updateProcessTimer();
    EXPECT_EQ(GS::TIME_LEVEL, 30);
    step(15);
    EXPECT_NEAR(bar.imgTimeProccess->fillAmount(), 0.5f, 0.01f);

    struct Case {
        int s1, s2, s3, coins;
        float fill;
    };
    // Stars one, two and three sit at 0.6, 0.75 and 1.0 of the bar. Below the first star the fill
    // is proportional: 25 of 50 coins give half of 0.6, or 0.3. Goals of 0 count as reached, so
    // 0/10/20 with no coins already shows 0.6, and a third goal of 0 fills the bar.
    const Case cases[] = {
        {50, 100, 150, 50, 0.6f}, {50, 100, 150, 150, 1.0f}, {50, 100, 150, 25, 0.3f}, {50, 100, 150, 100, 0.75f},
        {0, 0, 0, 0, 1.0f},       {0, 0, 0, 5, 1.0f},        {0, 10, 20, 0, 0.6f},    {10, 20, 0, 5, 1.0f},
    };
    GS::isFinish = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.s1 << "/" << c.s2 << "/" << c.s3 << " coins " << c.coins);
        GS::STAR1 = c.s1;
        GS::STAR2 = c.s2;
        GS::STAR3 = c.s3;
        GS::Current_Coins = c.coins;
        bar.updateProgressCoin();
        EXPECT_NEAR(bar.imgCoin->fillAmount(), c.fill, 1e-5);
        // The label keeps the first star's goal as its target even when the coins are past it, as
        // in "150/50".
        EXPECT_EQ(bar.txtCoins->text, std::to_string(c.coins) + "/" + std::to_string(c.s1));
    }
}

}  // namespace
}  // namespace test
