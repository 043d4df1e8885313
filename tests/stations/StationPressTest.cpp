// Restaurant 1's presses on free, busy, cooked and burnt stations, first fit by owned counts, bin and fryer.
#include <gtest/gtest.h>

#include <vector>

#include "KitchenFixture.h"
#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "engine/Animator.h"
#include "hud/GameLost.h"
#include "hud/TutorialController.h"

namespace {

using GS = GameSetting;

// Presses stations directly on the fixture's kitchen and compares the state registries, pictures,
// clocks, sounds and coins before and after. Most tests run a table of cases: set the static
// counts, upgrades or goal, call startKitchen, put slots into the wanted state, press, check, and
// destroy the canvas so that the next case starts fresh. The helpers write states by hand where
// waiting for a clock would take time, so they must set the flags, registry entry and picture that
// belong together.
class StationPressTest : public test::KitchenFixture {
protected:
    // Marks pans or plates of a line as in use (any state but 0).
    static void occupy(StateRegistry& registry, const std::string& prefix, const std::vector<int>& slots, int state) {
        // The prefix and index form the key, so "Meat" with slots 0 and 2 marks Meat0 and Meat2
        // and leaves Meat1 free.
        for (int i : slots) registry.set(prefix + std::to_string(i), state);
    }
    // A pan whose food is cooked and waiting, as its clock leaves it.
    void cookedPan(bool round, int i) {
        (round ? roundPan(i).MeatCompletel : squarePan(i).SucsageComplete) = true;
        (round ? manage().SetState_Round_Pan : manage().SetState_Square_Pan).set((round ? "Meat" : "Sausage") + std::to_string(i), 1);
        (round ? manage().Meat : manage().Sausage)[i]->gameObject()->setActive(true);
    }
    // Sets the pan's own burn flag and the shared isBurnt, since a press on a burnt pan is
    // expected to clear both. The clock is not started.
    void burntPan(bool round, int i) {
        DragButton& pan = round ? roundPan(i) : squarePan(i);
        pan.burn = true;
        DragButton::isBurnt = true;
        (round ? manage().SetState_Round_Pan : manage().SetState_Square_Pan).set((round ? "Meat" : "Sausage") + std::to_string(i), 1);
        (round ? manage().Meat : manage().Sausage)[i]->gameObject()->setActive(true);
    }
    // The trigger can be read straight after a press, while the picture needs a frame to follow
    // it.
    eng::Animator& bin() { return *manage().RecycleBin->getComponent<eng::Animator>(); }
};

// One press on one supply: how many slots are owned, which are in use, and what should come of it.
struct SupplyCase {
    const char* supply;
    int owned;
    std::vector<int> busy;
    int slot;  // the slot the press fills, -1 none
    const char* sound;
};

TEST_F(StationPressTest, ASupplyPressFillsTheFirstFreeOwnedSlot) {
    // First fit takes the lowest free index, so with 0 and 2 busy the patty goes to 1. Owning
    // limits the search: with two plates owned and both busy, the bun is refused although plate 2
    // exists and is free. Owning 7 must not lead past the three pans of the scene.
    const std::vector<SupplyCase> cases{
        {"Meat", 3, {}, 0, "sound_meat"},
        {"Meat", 3, {0}, 1, "sound_meat"},
        {"Meat", 3, {0, 2}, 1, "sound_meat"},
        {"Meat", 3, {0, 1, 2}, -1, ""},
        {"Meat", 7, {0, 1, 2}, -1, ""},  // owned above the scene's pans
        {"Sausage", 0, {}, -1, ""},
        {"Sausage", 3, {0}, 1, "sound_materialOther"},
        {"Bun1", 2, {0, 1}, -1, ""},
        {"Bun1", 3, {1}, 0, "sound_materialOther"},
        {"Bun2", 1, {}, 0, "sound_materialOther"},
    };
    for (const SupplyCase& c : cases) {
        SCOPED_TRACE(std::string(c.supply) + " owned " + std::to_string(c.owned));
        const std::string s = c.supply;
        // The two flags pick one of four lines. The sausage has pan set and first clear, which
        // means the square pans; Bun1 has the opposite, which means the burger plates.
        const bool pan = s == "Meat" || s == "Sausage";
        const bool first = s == "Meat" || s == "Bun1";
        (pan ? (first ? GS::Round_Pan_Num : GS::Square_Pan_Num) : (first ? GS::Dish_Bugger_Num : GS::Dish_Hotdog_Num)) = c.owned;
        // Comes after the owned count is written, because the level starts inside this call.
        startKitchen();
        StateRegistry& reg = pan ? (first ? manage().SetState_Round_Pan : manage().SetState_Square_Pan)
                                 : (first ? manage().SetState_ListDish_Bugger : manage().SetState_ListDish_Hotdog);
        const std::string prefix = pan ? (first ? "Meat" : "Sausage") : (first ? "Bugger" : "Hotdog");
        occupy(reg, prefix, c.busy, 1);
        frames(1);
        // Taken after a frame, so whatever the start writes is already in it and a difference can
        // only come from the press.
        const auto before = reg.entries();
        // Stops earlier effects, so an empty name below means that the refused press itself was
        // silent.
        silenceEffects();

        supply(s).press();
        EXPECT_EQ(lastEffect(), c.sound);
        if (c.slot < 0) {
            // Compares the whole registry, so a refused press may not even add a new key.
            EXPECT_EQ(reg.entries(), before);
        } else {
            EXPECT_EQ(entry(reg, prefix + std::to_string(c.slot)), 1);
            if (pan) {
                eng::GameObject* clock = (first ? manage().Clock_Round : manage().Clock_Square)[c.slot].get();
                EXPECT_TRUE(clock->activeInHierarchy());
                // The clock has taken its full time from the level's value of 7 and is visible
                // together with the food.
                EXPECT_FLOAT_EQ(clock->getComponent<TimeCooking>()->_timeNum, 7);
                eng::GameObject* food = (first ? manage().Meat : manage().Sausage)[c.slot]->gameObject();
                EXPECT_TRUE(food->activeInHierarchy());
                // The smoke is a copy of the registered template placed under the food picture,
                // hence the name with "(Clone)".
                EXPECT_NE(food->find("cookingSmoke(Clone)"), nullptr);
                EXPECT_EQ(sprite((first ? manage().Meat : manage().Sausage)[c.slot]),
                          first ? "Upgrade/Up1/meat1" : "Upgrade/Up1/sausage1");
            } else {
                const auto& dish = (first ? manage().Bugger : manage().Hotdog)[c.slot];
                EXPECT_TRUE(dish->gameObject()->activeInHierarchy());
                EXPECT_EQ(sprite(dish), first ? "Upgrade/Up1/burger1" : "Upgrade/Up1/hd1");
            }
        }
        kitchen_->setActive(false);
        // The parent is the canvas, so the complete kitchen goes. It must be gone before the next
        // case, which builds a canvas with the same name.
        engine().destroy(kitchen_->parent());
        frames(1);
    }
}

TEST_F(StationPressTest, FirstFitFillsAsManySlotsAsAreOwned) {
    for (int owned = 1; owned <= 3; ++owned) {
        SCOPED_TRACE(owned);
        GS::Round_Pan_Num = GS::Dish_Bugger_Num = owned;
        startKitchen();
        // Four presses against at most three owned slots, so the last one finds no place in any
        // pass.
        for (int press = 0; press < 4; ++press) {
            supply("Meat").press();
            supply("Bun1").press();
        }
        for (int i = 0; i < 3; ++i) {
            // A slot beyond the owned count was never written and reads -1. With two owned, Meat0
            // and Meat1 are 1 and Meat2 is -1.
            EXPECT_EQ(entry(manage().SetState_Round_Pan, "Meat" + std::to_string(i)), i < owned ? 1 : -1);
            EXPECT_EQ(entry(manage().SetState_ListDish_Bugger, "Bugger" + std::to_string(i)), i < owned ? 1 : -1);
        }
        engine().destroy(kitchen_->parent());
        frames(1);
    }
}

TEST_F(StationPressTest, ACookedPanMovesOntoTheFirstPlateHoldingOnlyABase) {
    struct Case {
        bool round;
        std::vector<int> plates;  // dish states of plates 0 to 2
        int plate;                // the plate that takes the food, -1 none
    };
    // Just state 1, a plate with its base alone, accepts the food. From {2, 1, 1} plate 1 is
    // chosen, as the first of two that fit; {0, 5, 0} has none.
    const std::vector<Case> cases{
        {true, {2, 1, 1}, 1}, {true, {0, 5, 0}, -1}, {false, {0, 1, 0}, 1}, {false, {2, 2, 2}, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.round << " " << c.plate);
        startKitchen();
        StateRegistry& plates = c.round ? manage().SetState_ListDish_Bugger : manage().SetState_ListDish_Hotdog;
        const std::string prefix = c.round ? "Bugger" : "Hotdog";
        // The states are written directly and no bun is pressed, which allows combinations such as
        // a lone 5.
        for (int i = 0; i < 3; ++i) plates.set(prefix + std::to_string(i), c.plates[i]);
        DragButton& pan = c.round ? roundPan(0) : squarePan(0);
        // A real press comes first so that the pan has its running clock and smoke to clear away.
        // cookedPan then marks the food done without waiting 7 seconds.
        c.round ? supply("Meat").press() : supply("Sausage").press();
        cookedPan(c.round, 0);

        pan.press();
        // The smoke copy is expected to be gone below, and its removal may need this frame.
        frames(1);
        StateRegistry& pans = c.round ? manage().SetState_Round_Pan : manage().SetState_Square_Pan;
        const std::string panKey = c.round ? "Meat0" : "Sausage0";
        eng::GameObject* food = (c.round ? manage().Meat : manage().Sausage)[0]->gameObject();
        // With no fitting plate the food stays in the pan and remains marked as cooked, so a later
        // press can still serve it.
        if (c.plate < 0) {
            EXPECT_EQ(entry(pans, panKey), 1);
            EXPECT_TRUE(c.round ? pan.MeatCompletel : pan.SucsageComplete);
            EXPECT_TRUE(food->activeSelf());
        } else {
            EXPECT_EQ(entry(plates, prefix + std::to_string(c.plate)), 2);
            // A patty on its bun has code 1 and a sausage on its bun code 6. The picture number
            // follows the code for the hot dog, hd6, but not for the burger, burger2.
            EXPECT_EQ(c.round ? burgerCode(c.plate) : hotdogCode(c.plate), c.round ? 1 : 6);
            EXPECT_EQ(sprite((c.round ? manage().Bugger : manage().Hotdog)[c.plate]),
                      c.round ? "Upgrade/Up1/burger2" : "Upgrade/Up1/hd6");
            EXPECT_EQ(entry(pans, panKey), 0);
            EXPECT_FALSE(c.round ? pan.MeatCompletel : pan.SucsageComplete);
            EXPECT_FALSE(food->activeSelf());
            EXPECT_EQ(food->find("cookingSmoke(Clone)"), nullptr);
            EXPECT_FALSE((c.round ? manage().Clock_Round : manage().Clock_Square)[0]->activeSelf());
        }
        engine().destroy(kitchen_->parent());
        frames(1);
    }
}

TEST_F(StationPressTest, ARawPanPressDoesNothing) {
    startKitchen();
    supply("Meat").press();
    const auto before = manage().SetState_ListDish_Bugger.entries();
    // A plate with its base is waiting, so the raw patty is the one thing that can stop the move.
    manage().SetState_ListDish_Bugger.set("Bugger0", 1);
    roundPan(0).press();
    EXPECT_EQ(entry(manage().SetState_Round_Pan, "Meat0"), 1);
    EXPECT_EQ(entry(manage().SetState_ListDish_Bugger, "Bugger0"), 1);
    (void)before;
}

TEST_F(StationPressTest, ABurntPanGoesToTheBinWithItsPenaltyAndRule) {
    struct Case {
        bool round;
        int goal;
        int coins, coinsAfter;
        bool lost;
    };
    // The penalty is 3 coins and stops at zero: 10 becomes 7, but 2 becomes 0. Goals 7, 9 and 12
    // also lose the level, while 1, 4 and 6 do not, and both kinds of pan appear on either side.
    const std::vector<Case> cases{{true, 1, 10, 7, false}, {true, 1, 2, 0, false}, {true, 4, 3, 0, false},
                                  {true, 7, 9, 6, true},   {false, 12, 0, 0, true}, {false, 9, 4, 1, true},
                                  {false, 6, 5, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "goal " << c.goal << " round " << c.round);
        GS::isFinish = c.goal;
        startKitchen();
        // Uses pan 1, so the test also shows that the pressed pan is cleared and not simply the
        // first one.
        burntPan(c.round, 1);
        GS::Current_Coins = c.coins;
        DragButton& pan = c.round ? roundPan(1) : squarePan(1);

        pan.press();
        EXPECT_EQ(GS::Current_Coins, c.coinsAfter);
        // Read before a frame passes, since the animator may use the trigger up.
        EXPECT_TRUE(bin().isTriggerSet("Open"));
        EXPECT_EQ(entry(c.round ? manage().SetState_Round_Pan : manage().SetState_Square_Pan,
                        (c.round ? "Meat" : "Sausage") + std::string("1")), 0);
        EXPECT_FALSE(pan.burn);
        EXPECT_FALSE(DragButton::isBurnt);
        EXPECT_TRUE(DragButton::ItemsRecycleBin);
        EXPECT_FALSE((c.round ? manage().Meat : manage().Sausage)[1]->gameObject()->activeSelf());
        // A lost level shows both in the visible lost screen and in the static flag, and the two
        // must agree.
        EXPECT_EQ(shown(manage()._gameLose), c.lost);
        EXPECT_EQ(GameLost::errorPlay, c.lost);
        frames(1);
        engine().destroy(kitchen_->parent());
        frames(1);
        // The fixture resets its statics once per test, not per case, and startKitchen restores
        // just the game state. Without these lines a lost case would leave its flag set for the
        // next one.
        GameLost::errorPlay = false;
        DragButton::ItemsRecycleBin = false;
    }
}

TEST_F(StationPressTest, TheBinOpensOnScreen) {
    startKitchen();
    burntPan(true, 0);
    roundPan(0).press();
    // The animator needs a frame to turn the trigger into the open picture.
    frames(1);
    EXPECT_EQ(bin().currentSprite(), "Kitchen/bin_open");
}

TEST_F(StationPressTest, InTheTutorialABurntPattyOnlyOpensTheBin) {
    startKitchen();
    auto* tutorial = make("Tutorial")->addComponent<TutorialController>();
    // Set by hand after the kitchen has started, so that the press below takes the tutorial's
    // path.
    TutorialController::isTutorial = true;
    burntPan(true, 0);
    GS::Current_Coins = 10;

    roundPan(0).press();
    // The bin opens and the tutorial moves to step 12, but the press stops there: no coins are
    // taken, the pan stays burnt and nothing counts as binned.
    EXPECT_TRUE(bin().isTriggerSet("Open"));
    EXPECT_EQ(TutorialController::CurrentStep, 12);
    EXPECT_EQ(GS::Current_Coins, 10);
    EXPECT_TRUE(roundPan(0).burn);
    EXPECT_FALSE(DragButton::ItemsRecycleBin);
    (void)tutorial;
}

TEST_F(StationPressTest, TutorialStepsFireOnPressesThatPlaceNothing) {
    // With nothing owned no press can place food, so the steps below come from the presses
    // themselves.
    GS::Round_Pan_Num = GS::Dish_Bugger_Num = 0;
    startKitchen();
    make("Tutorial")->addComponent<TutorialController>();
    TutorialController::isTutorial = true;
    supply("Bun1").press();
    EXPECT_EQ(TutorialController::CurrentStep, 1);
    supply("Meat").press();
    EXPECT_EQ(TutorialController::CurrentStep, 2);
    // Marks the empty pan as cooked. No plate has a base, yet the press still moves the tutorial
    // from 2 to 4.
    roundPan(0).MeatCompletel = true;
    roundPan(0).press();
    EXPECT_EQ(TutorialController::CurrentStep, 4);
}

TEST_F(StationPressTest, APattysClockGrowsFromNothingExceptInTheTutorial) {
    for (bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial);
        startKitchen();
        if (tutorial) {
            make("Tutorial")->addComponent<TutorialController>();
            TutorialController::isTutorial = true;
        }
        supply("Meat").press();
        supply("Sausage").press();
        // Checked right after the press, before any time passes. The patty's clock starts at full
        // size in the tutorial and at zero otherwise, while the sausage's clock starts at zero in
        // both passes.
        EXPECT_EQ(manage().Clock_Round[0]->transform().localScale.x, tutorial ? 1.0f : 0.0f);
        EXPECT_EQ(manage().Clock_Square[0]->transform().localScale.x, 0.0f);
        // Long enough for the growth to finish, so both passes end at full size.
        step(0.3);
        EXPECT_FLOAT_EQ(manage().Clock_Round[0]->transform().localScale.x, 1.0f);
        engine().destroy(kitchen_->parent());
        frames(1);
        // The flag is static and would otherwise stay set after this pass.
        TutorialController::isTutorial = false;
    }
}

TEST_F(StationPressTest, ThePotatoStartsTheFryerWhenASlotOfItsLevelIsEmpty) {
    struct Case {
        int machineLevel;
        std::vector<int> sides;  // entries Fried0 to Fried2
        int machine;             // "Machine" before the press
        bool starts;
    };
    // Fryer level n looks at the first n side slots and starts if one is empty. With slot 0 taken,
    // level 1 is refused but level 2 starts, because slot 1 is free. Levels 0 and 4 never start,
    // and neither does a fryer that is already running.
    const std::vector<Case> cases{{1, {0, 0, 0}, 0, true}, {1, {1, 0, 0}, 0, false}, {2, {1, 0, 0}, 0, true},
                                  {2, {1, 1, 0}, 0, false}, {3, {1, 1, 0}, 0, true},  {3, {0, 0, 0}, 1, false},
                                  {4, {0, 0, 0}, 0, false}, {0, {0, 0, 0}, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.machineLevel << " first side " << c.sides[0]);
        GS::MachineUp = c.machineLevel;
        startKitchen();
        // Written after the kitchen has started, so that the start cannot overwrite them.
        for (int i = 0; i < 3; ++i) manage().List_Fried.set("Fried" + std::to_string(i), c.sides[i]);
        manage().StateMachine.set("Machine", c.machine);
        silenceEffects();
        supply("Potato").press();
        // The potato makes its sound even when the fryer does not start, unlike a patty that finds
        // no free pan.
        EXPECT_EQ(lastEffect(), "sound_materialOther");
        // The entry ends at 1 if the press started the fryer or if it was already 1. The busy case
        // therefore stays 1, while its clock stays hidden because no press started it.
        EXPECT_EQ(entry(manage().StateMachine, "Machine"), c.starts || c.machine ? 1 : 0);
        EXPECT_EQ(shown(manage().ClockMachine), c.starts);
        EXPECT_EQ(manage().ClockMachine->parent()->find("Machine/cookingSmoke")->activeSelf(), c.starts);
        if (c.starts) {
            EXPECT_FLOAT_EQ(fryerClock()._timeNum, 7);
            EXPECT_EQ(sprite(manage().Item9), "Upgrade/Up" + std::to_string(c.machineLevel) + "/Machine1");
        }
        engine().destroy(kitchen_->parent());
        frames(1);
    }
}

TEST_F(StationPressTest, PressingTheFryerMarksItIdleAndItsClockRunsOn) {
    startKitchen();
    supply("Potato").press();
    // Lets the clock run for 2 seconds, which the last check uses to tell a continued clock from a
    // restarted one.
    step(2);
    kitchen_->find("Sides/Machine")->getComponent<DragButton>()->press();
    // The press resets the entry alone. The clock is still visible and counting, so the two
    // disagree until the next potato.
    EXPECT_EQ(entry(manage().StateMachine, "Machine"), 0);
    EXPECT_TRUE(shown(manage().ClockMachine));
    supply("Potato").press();
    EXPECT_EQ(entry(manage().StateMachine, "Machine"), 1);
    // A restarted clock would read close to 0 here. More than 1.9 shows that the second potato
    // marks the fryer busy and leaves the running time as it was.
    EXPECT_GT(fryerClock()._timeCook, 1.9f);
}

}  // namespace
