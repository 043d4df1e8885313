// The goal popup: when it hides for a kitchen tutorial, its icons by goal type, its timing and its icon flights.
#include <string>

#include "HudFixture.h"
#include "core/GameSetting.h"
#include "engine/AudioSource.h"
#include "hud/GoalPopup.h"
#include "platform/Log.h"

namespace test {
namespace {

using GS = GameSetting;

// Starts real levels with chosen settings and checks, at fixed moments of game time, what the goal
// popup shows, plays and holds back. The settings are shared statics, so a test writes them before
// startLevel, and the tests that loop start a new level for each case. The helpers find the popup
// through the current level's manager on each call and search its object tree for the icon copies
// and the sound, so they are of use only once a level has started.
class GoalPopupTest : public HudFixture {
protected:
    GoalPopup& popup() { return *manage().goldPopup->getComponent<GoalPopup>(); }
    // Every kitchen tutorial done, so the popup shows at every level.
    void storeAllTutorialDays() {
        // TutorialDay1 is left out, so the test that needs it stores it itself. The loops below
        // write twelve keys, from TutorialRes2Day1 to TutorialRes7Day2.
        store().setInt("TutorialDay2", 1);
        for (int k = 2; k <= 7; ++k)
            for (const char* day : {"Day1", "Day2"}) store().setInt("TutorialRes" + std::to_string(k) + day, 1);
    }
    // The icon copies in flight: each goes under its icon's parent.
    int flights() {
        // Copies fly under two different parents, the popup itself and its Limit child. Only
        // direct children are counted, so a copy under Limit is not counted a second time for the
        // popup.
        return countNamed(manage().goldPopup.get(), "parente") + countNamed(manage().goldPopup->find("Limit"), "parente");
    }
    // A null parent counts as 0, because the loop tests the pointer before it asks for the child
    // count.
    static int countNamed(eng::GameObject* parent, const std::string& name) {
        int n = 0;
        for (std::size_t i = 0; parent && i < parent->childCount(); ++i) n += parent->child(i)->name() == name;
        return n;
    }
    // Null while the popup's tree holds no audio source, so its mere presence tells whether the
    // popup got as far as its sound.
    eng::AudioSource* jingle() {
        auto sources = manage().goldPopup->getComponentsInChildren<eng::AudioSource>(true);
        return sources.empty() ? nullptr : sources.front();
    }
};

TEST_F(GoalPopupTest, ItHidesAtOnceWhileTheLevelsFirstOrSecondDayTutorialIsDueAndThenRunsNothing) {
    struct Case {
        int level;
        const char* missingKey;  // nullptr: every tutorial done
        bool shown;
    };
    // A missing key matters only at its own level: without TutorialDay2 the popup hides at level 2
    // but shows at level 3, and without TutorialRes3Day2 it hides at 72 but shows at 73 and 122.
    const Case cases[] = {
        {5, "TutorialDay1", false},       {1, "TutorialDay1", false},       {2, "TutorialDay2", false},
        {3, "TutorialDay2", true},        {2, nullptr, true},               {31, "TutorialRes2Day1", false},
        {32, "TutorialRes2Day2", false},  {72, "TutorialRes3Day2", false},  {73, "TutorialRes3Day2", true},
        {241, "TutorialRes7Day1", false}, {122, "TutorialRes3Day2", true},  {160, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " without " << (c.missingKey ? c.missingKey : "-"));
        resetLevelState();
        storeAllTutorialDays();
        store().setInt("TutorialDay1", 1);
        // Deleted after all keys were stored, so just this one tutorial is due. The next pass
        // stores the key again, and no gap carries over.
        if (c.missingKey) store().deleteKey(c.missingKey);
        GS::Num_Levels = c.level;
        startLevel();
        EXPECT_EQ(shown(manage().goldPopup), c.shown);
        frames(1);
        EXPECT_EQ(popup().isInvoking("MovePopup"), c.shown) << "the first-frame steps run only when shown";
        // By 0.7 s a shown popup has its sound source, while a hidden one must still have none.
        step(0.7);
        EXPECT_EQ(jingle() != nullptr, c.shown);
    }
}

TEST_F(GoalPopupTest, ItsIconsTellTheCounterTheRuleAndTheLimitOfEachGoalType) {
    struct Case {
        int type;
        const char* counter;  // the scene's coin unless set
        const char* rule;     // nullptr: hidden with the plus sign
        const char* limit;
        // Picks the number beside the limit icon: TIME_LEVEL when true, CUS_NUM when false.
        bool timeLimited;
    };
    const Case cases[] = {
        {1, "Icon/coin", nullptr, "Icon/people-icon", false},
        {2, "Icon/coin", nullptr, "Icon/timer", true},
        {3, "Icon/heart", nullptr, "Icon/people-icon", false},
        {4, "Icon/dish-spoon", nullptr, "Icon/people-icon", false},
        {5, "Icon/coin", "Icon/no-angry", "Icon/people-icon", false},
        {6, "Icon/coin", "Icon/no-fire", "Icon/timer", true},
        {7, "Icon/coin", "Icon/icontr", "Icon/timer", true},
        {8, "Icon/coin", "Icon/no-angry", "Icon/timer", true},
        {9, "Icon/coin", "Icon/icontr", "Icon/people-icon", false},
        {10, "Icon/heart", nullptr, "Icon/timer", true},
        {11, "Icon/coin", "Icon/no-fire", "Icon/people-icon", false},
        {12, "Icon/dish-spoon", "Icon/icontr", "Icon/people-icon", false},
        {13, "Icon/heart", "Icon/no-angry", "Icon/people-icon", false},
        {14, "Icon/dish-spoon", "Icon/no-angry", "Icon/people-icon", false},
        {15, "Icon/heart", "Icon/icontr", "Icon/people-icon", false},  // the scene's limit icon, kept
    };
    // The three values differ, so each text shows which setting it was read from.
    GS::CUS_NUM = 7;
    GS::TIME_LEVEL = 90;
    GS::STAR1 = 42;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "goal type " << c.type);
        GS::isFinish = c.type;
        // Cleared for each pass, so the line looked for below cannot be one left by an earlier
        // goal type.
        plat::Log::clearCapture();
        startLevel();
        frames(1);
        GoalPopup& p = popup();
        EXPECT_TRUE(plat::Log::contains("he thong nhiem vu goal popup so " + std::to_string(c.type)));
        EXPECT_EQ(spriteOf(p.imgConis), c.counter);
        EXPECT_EQ(shownNow(p.imgIcon), c.rule != nullptr);
        EXPECT_EQ(shownNow(p.imgPlus), c.rule != nullptr);
        if (c.rule) { EXPECT_EQ(spriteOf(p.imgIcon), c.rule); }
        EXPECT_EQ(spriteOf(p.imgFinish), c.limit);
        // Checked both ways: without a rule the limit icon sits at this position, and with a rule
        // it must be somewhere else. Type 1 is at it, type 5 is not.
        EXPECT_EQ(p.imgFinish->transform().localPosition == eng::Vec3(-23.9f, 1.3f, 0), c.rule == nullptr);
        EXPECT_EQ(textOf(p.finish), c.timeLimited ? "90" : "7");
        EXPECT_EQ(textOf(p.levelText), "Level 5");
        EXPECT_EQ(textOf(p.goldText), "42");
    }
}

TEST_F(GoalPopupTest, WhileItShowsTheClockAndThePauseWaitAndItLeavesAfterAboutFiveSecondsEight) {
    GS::isFinish = 2;
    GS::TIME_LEVEL = 60;
    startLevel();
    stopArrivals();
    step(0.7);
    ASSERT_NE(jingle(), nullptr);
    ASSERT_NE(jingle()->clip(), nullptr);
    EXPECT_EQ(jingle()->clip()->path, "Music/goal_screen_1");
    step(5.0);  // 5.7 s in: leaving
    EXPECT_TRUE(shown(manage().goldPopup));
    // The clock still holds its starting 60 after 5.7 s, so no second was counted while the popup
    // was up.
    EXPECT_EQ(GS::TIME_LEVEL, 60);
    manage().PauseGame();
    EXPECT_FALSE(shown(manage().popupPause)) << "the pause button does nothing yet";
    EXPECT_EQ(engine().time().timeScale, 1.0f);
    // The rest of the test needs the playing state, so it is set by hand after the early pause
    // call.
    GS::_gameState = GameState::isPlaying;
    // This makes 5.9 s in all. With the check at 5.7 s it pins the moment of leaving to a window
    // of 0.2 s.
    step(0.2);
    EXPECT_FALSE(shown(manage().goldPopup));
    step(1.0);
    EXPECT_EQ(GS::TIME_LEVEL, 59);
    // The same call that did nothing before now opens the pause popup, so it was the goal popup
    // that held it back.
    manage().PauseGame();
    EXPECT_TRUE(shown(manage().popupPause));
}

TEST_F(GoalPopupTest, TheShownIconsShakeHalfASecondApartAndEachCopyFliesToItsPlaceOnTheTopBar) {
    // Type 1 shows no rule icon and type 5 does, so the passes cover two flights and three.
    for (int type : {1, 5}) {
        SCOPED_TRACE(type);
        GS::isFinish = type;
        startLevel();
        stopArrivals();
        GoalPopup& p = popup();
        // The entrance ends at 1 s, the shakes start 0.5 s later and each takes 0.5 s.
        step(1.95);
        EXPECT_EQ(flights(), 0);
        step(0.1);
        EXPECT_EQ(flights(), 1) << "the counter's copy";
        // At 2.55 s the second shake, from 2.0 to 2.5 s, has just ended. The count stays 1 only if
        // the first copy, which left at about 2.0 s, is gone by now.
        step(0.5);
        EXPECT_EQ(flights(), 1) << "the limit's copy; the counter's has landed";
        step(0.5);
        EXPECT_EQ(flights(), type == 5 ? 1 : 0) << "the rule's copy only where the rule shows";
        step(0.6);
        EXPECT_EQ(flights(), 0);
        EXPECT_FLOAT_EQ(p.time, 0.0f);
    }
}

}  // namespace
}  // namespace test
