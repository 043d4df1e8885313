// Restaurant 1's cook clocks: cook and burn times under the boosts and the tutorial, pause, drinks and the fryer.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "KitchenFixture.h"
#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "hud/GameLost.h"
#include "hud/TutorialController.h"

namespace {

using GS = GameSetting;

// Adds nothing to the kitchen fixture; it only groups these tests under their own name.
class CookClockTest : public test::KitchenFixture {};

// Burn times count from the press, not from the end of cooking. A plain patty takes 7 s to cook
// and 7 more to burn, 14 in all; with the boost it is 3.5 + 7 = 10.5, so only the cooking is
// halved. The tutorial spares the patty but not the sausage.
TEST_F(CookClockTest, PanFoodCooksThenBurnsUnlessTheBoostOrTheTutorialSparesIt) {
    struct Case {
        const char* name;
        bool patty, fast, notFire, tutorial;
        double cooked, burnt;  // seconds after the press; -1 never (within 30 s)
    };
    const std::vector<Case> cases{
        {"patty", true, false, false, false, 7, 14},
        {"patty, half cooking time", true, true, false, false, 3.5, 10.5},
        {"patty, never burn", true, false, true, false, 7, -1},
        {"patty in the tutorial", true, false, false, true, 7, -1},
        {"sausage in the tutorial", false, false, false, true, 7, 14},
        {"sausage, half cooking time", false, true, false, false, 3.5, 10.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameConstan::fastCooking = c.fast;
        GameConstan::notFire = c.notFire;
        startKitchen();
        if (c.tutorial) {
            make("Tutorial")->addComponent<TutorialController>();
            frames(1);  // past its mode choice
            TutorialController::isTutorial = true;
        }
        supply(c.patty ? "Meat" : "Sausage").press();
        DragButton& pan = c.patty ? roundPan(0) : squarePan(0);
        // Taken right after the press, so the burn can be measured from there although two waits
        // lie between.
        const double start = engine().time().time;
        auto cooked = [&] { return c.patty ? pan.MeatCompletel : pan.SucsageComplete; };
        const double cookedAt = secondsUntil(cooked, 30);
        EXPECT_NEAR(cookedAt, c.cooked, 2 * kFrame);
        EXPECT_EQ(sprite(c.patty ? manage().Meat[0] : manage().Sausage[0]),
                  c.patty ? "Upgrade/Up1/meat2" : "Upgrade/Up1/sausage2");
        // Waits only for what is left of the 30 s: food cooked after 7 s gets 23 more. If it never
        // burns, the wait runs out and the next line compares -1 with -1.
        secondsUntil([&] { return pan.burn; }, 30 - (engine().time().time - start));
        EXPECT_NEAR(pan.burn ? engine().time().time - start : -1, c.burnt, 2 * kFrame);
        if (c.burnt > 0) {
            EXPECT_TRUE(DragButton::isBurnt);
            // Burnt food must stop counting as cooked, or a press could still serve it.
            EXPECT_FALSE(cooked());
            eng::GameObject* food = (c.patty ? manage().Meat : manage().Sausage)[0]->gameObject();
            frames(1);
            EXPECT_EQ(food->find("cookingSmoke(Clone)"), nullptr);
            EXPECT_NE(food->find("burnSmoke(Clone)"), nullptr);
            EXPECT_EQ(sprite(c.patty ? manage().Meat[0] : manage().Sausage[0]),
                      c.patty ? "Upgrade/Up1/meat3" : "Upgrade/Up1/sausage3");
        } else {
            // Spared food stays ready to serve for the whole 30 s.
            EXPECT_TRUE(cooked());
        }
        // Spared or burnt, the clock is gone by now.
        EXPECT_FALSE((c.patty ? manage().Clock_Round : manage().Clock_Square)[0]->activeSelf());
        // The next case builds a kitchen of its own, so this one has to be gone first or two sets
        // of stations would run side by side.
        engine().destroy(kitchen_->parent());
        frames(1);
        // Both flags are static and survive the destroyed kitchen, so they are lowered by hand for
        // the next case.
        TutorialController::isTutorial = false;
        DragButton::isBurnt = false;
    }
}

// Goals 6 and 11 forbid burnt food and are lost here. Goals 7 and 1 show that a burn alone, with
// nothing thrown away, leaves other goals standing.
TEST_F(CookClockTest, ABurnLosesTheNoItemBurnGoalsAtOnce) {
    for (int goal : {6, 11, 7, 1}) {
        SCOPED_TRACE(goal);
        GS::isFinish = goal;
        startKitchen();
        supply("Meat").press();
        // Just past the 14 s that a patty needs to cook and burn.
        step(14.1);
        ASSERT_TRUE(roundPan(0).burn);
        EXPECT_EQ(shown(manage()._gameLose), goal == 6 || goal == 11);
        EXPECT_EQ(GameLost::errorPlay, goal == 6 || goal == 11);
        engine().destroy(kitchen_->parent());
        frames(1);
    }
}

TEST_F(CookClockTest, ThePausedGameStopsTheClock) {
    startKitchen();
    supply("Meat").press();
    step(5);
    GS::_gameState = GameState::isPause;
    // With 5 of the 7 s already used, these 10 s would finish the patty if the pause let them
    // count.
    step(10);
    EXPECT_FALSE(roundPan(0).MeatCompletel);
    EXPECT_FALSE(roundClock(0).audio->isPlaying());
    GS::_gameState = GameState::isPlaying;
    // Brings the cooking to 6.9 s, just short of done; the 0.2 s that follow make it 7.1. Together
    // they show that the pause neither added nor lost time.
    step(1.9);
    EXPECT_FALSE(roundPan(0).MeatCompletel);
    step(0.2);
    EXPECT_TRUE(roundPan(0).MeatCompletel);
}

TEST_F(CookClockTest, ACookTimeOfZeroIsFullAtOnce) {
    for (float seconds : {0.0f, -3.0f}) {
        GS::TimeMeat = seconds;
        startKitchen();
        supply("Meat").press();
        frames(1);
        EXPECT_TRUE(roundPan(0).MeatCompletel);
        // Dividing by a cook time of zero could leave the dial without a valid number, which then
        // shows up as NaN.
        EXPECT_FALSE(std::isnan(roundClock(0).fill()));
        engine().destroy(kitchen_->parent());
        frames(1);
    }
}

// Tells one long sound from one that restarts every frame by its play position: a restarted clip
// would stay near its beginning, a single one moves on.
TEST_F(CookClockTest, TheDoneSoundStartsOnceWhileTheDialStaysFull) {
    startKitchen();
    supply("Meat").press();
    TimeCooking& clock = roundClock(0);
    // Shortens the phase to half a second, so the 0.45 s below stop just before the dial is full.
    clock._timeNum = 0.5f;
    step(0.45);
    // Hold the phase open once the dial is full, as a clock whose phase outlasts its fill would.
    clock._timeCook = -100;
    step(0.2);
    ASSERT_EQ(clock.fill(), 1.0f);
    ASSERT_EQ(clock.audio->clip()->name(), "done");
    const double first = clock.audio->time();
    step(0.3);
    EXPECT_GT(clock.audio->time(), first);
}

TEST_F(CookClockTest, DrinkClocksFollowTheDrinkMachineLevel) {
    struct Case {
        int cokeUp;
        bool fast;
        int running;  // clocks started, in the glasses of that level
        float seconds;
    };
    for (const Case& c : std::vector<Case>{{1, false, 1, 7}, {2, true, 2, 3.5f}, {3, false, 3, 7}, {3, true, 3, 3.5f}}) {
        SCOPED_TRACE(c.cokeUp);
        GS::CokeUp = c.cokeUp;
        GameConstan::fastCooking = c.fast;
        startKitchen();
        std::vector<eng::GameObject*> clocks;
        // Level 1 has a single glass with a clock of its own; levels 2 and 3 keep theirs in lists
        // of two and three.
        if (c.cokeUp == 1) {
            clocks = {manage().ClockCoke.get()};
        } else {
            for (auto& r : c.cokeUp == 2 ? manage().ClockCokeUp1 : manage().ClockCokeUp2) clocks.push_back(r.get());
        }
        ASSERT_EQ(static_cast<int>(clocks.size()), c.running);
        for (eng::GameObject* clock : clocks) {
            EXPECT_TRUE(clock->activeInHierarchy());
            EXPECT_FLOAT_EQ(clock->getComponent<TimeCooking>()->_timeNum, c.seconds);
        }
        if (c.cokeUp == 2) {
            // The level 1 glass gives way to the pair, so its clock must not run along unseen.
            EXPECT_FALSE(manage().ClockCoke->activeInHierarchy());
        }

        step(c.seconds + 0.05);
        for (eng::GameObject* clock : clocks) {
            EXPECT_EQ(glassCode(clock), 8);
            EXPECT_FALSE(clock->activeSelf());
            EXPECT_EQ(sprite(clock->getComponent<TimeCooking>()->img), "Upgrade/Up1/soda");
        }
        engine().destroy(kitchen_->parent());
        frames(1);
    }
}

// The refill starts over and doesn't resume. Three seconds are spent before the machine is hidden,
// so with the old progress kept the glass would be full 4 s after it shows again.
TEST_F(CookClockTest, ShowingTheDrinkMachineAgainRestartsItsGlassesRefill) {
    startKitchen();
    step(3);
    manage().Coke1->setActive(false);
    manage().Coke1->setActive(true);
    TimeCooking& clock = *manage().ClockCoke->getComponent<TimeCooking>();
    EXPECT_TRUE(manage().ClockCoke->activeInHierarchy());
    EXPECT_FLOAT_EQ(clock._timeNum, 7);
    EXPECT_LT(clock._timeCook, kFrame);
    // Still empty 6.5 s after the restart, though 9.5 s have passed since the kitchen opened; the
    // next 0.6 s complete the 7.
    step(6.5);
    EXPECT_EQ(glassCode(manage().ClockCoke.get()), 0);
    step(0.6);
    EXPECT_EQ(glassCode(manage().ClockCoke.get()), 8);
}

// Only step 8 waits for a drink. At step 7 the glass fills just the same and the tutorial stays
// where it is.
TEST_F(CookClockTest, ADrinkFinishedAtTutorialStepEightMovesItOn) {
    for (int at : {8, 7}) {
        startKitchen();
        make("Tutorial")->addComponent<TutorialController>();
        frames(1);  // past its mode choice
        TutorialController::isTutorial = true;
        TutorialController::CurrentStep = at;
        step(7.1);
        EXPECT_EQ(TutorialController::CurrentStep, at == 8 ? 9 : at);
        engine().destroy(kitchen_->parent());
        frames(1);
    }
}

// The machine's level sets how many slots it may fill, counted from the first, and taken ones are
// left alone. Level 2 with the first slot taken fills only the second; level 3 with the outer two
// taken fills the middle one.
TEST_F(CookClockTest, TheFryerFillsTheEmptySlotsOfItsLevel) {
    struct Case {
        int level;
        std::vector<int> before, after;
    };
    const std::vector<Case> cases{{1, {0, 0, 0}, {1, 0, 0}}, {2, {1, 0, 0}, {1, 1, 0}}, {2, {0, 0, 0}, {1, 1, 0}},
                                  {3, {1, 0, 1}, {1, 1, 1}}, {3, {0, 0, 0}, {1, 1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        GS::MachineUp = c.level;
        startKitchen();
        // Marks slots as taken in the registry alone, without food in them. That is why a slot
        // taken beforehand still has code 0 and a disabled image after the run.
        for (int i = 0; i < 3; ++i) manage().List_Fried.set("Fried" + std::to_string(i), c.before[i]);
        supply("Potato").press();
        step(7.1);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(entry(manage().List_Fried, "Fried" + std::to_string(i)), c.after[i]);
            // True just for slots that this run filled, so the checks below tell new fries from
            // slots marked earlier.
            const bool filled = c.before[i] == 0 && c.after[i] == 1;
            EXPECT_EQ(sideCode(i), filled ? 9 : 0);
            EXPECT_EQ(manage().Fried[i]->getComponent<eng::Image>()->enabled(), filled);
        }
        EXPECT_EQ(entry(manage().StateMachine, "Machine"), 0);
        EXPECT_FALSE(manage().ClockMachine->activeSelf());
        EXPECT_FALSE(manage().ClockMachine->parent()->find("Machine/cookingSmoke")->activeSelf());
        EXPECT_EQ(sprite(manage().Item9), "Upgrade/Up" + std::to_string(c.level) + "/Machine0");
        engine().destroy(kitchen_->parent());
        frames(1);
    }
}

}  // namespace
