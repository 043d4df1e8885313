// Throwing away a plate nobody wants: the double tap, restaurant 1's penalty, rule and tutorial, never a glass.
#include <gtest/gtest.h>

#include "core/GameSetting.h"
#include "dishes/DishFixture.h"
#include "engine/Image.h"
#include "hud/GameLost.h"
#include "hud/TutorialController.h"
#include "stations/DragButton.h"

namespace {

using GS = GameSetting;

// Dishes are put on plates with no customer waiting, so a tap can only arm or discard, and the
// result is read from the plate's code, its state entry, the coins and the lose flag. A discard
// needs an earlier arming tap less than half a second old, which makes the time between taps part
// of each case. The steps of 0.6 s let an earlier tap expire before the next pair begins.
class Discard : public test::DishFixture {
protected:
    void SetUp() override {
        DishFixture::SetUp();
        step(0.6);  // past the level start, whose first tap already discards
    }
    // Looks up the child that restaurant 1's putBurger turns on; the restaurant 2 test has to look
    // for "Burrito" instead.
    bool burgerShown(int slot) { return burgerPlate(slot).gameObject()->find("Burger")->activeSelf(); }
};

TEST_F(Discard, ASecondTapWithinHalfASecondThrowsTheDishAway) {
    putBurger(0, 3, 2);
    tapOn(burgerPlate(0));
    EXPECT_EQ(burgerPlate(0).idFood, 2) << "the first tap only arms";
    EXPECT_TRUE(burgerShown(0));
    step(0.3);
    tapOn(burgerPlate(0));
    EXPECT_EQ(burgerPlate(0).idFood, 0);
    EXPECT_EQ(manage().SetState_ListDish_Bugger.get("Bugger0"), 0);
    EXPECT_FALSE(burgerShown(0));
    EXPECT_FALSE(DragButton::ItemsRecycleBin) << "a plate discard is not the bin rule";

    putHotdog(1, 3, 7);
    tapOn(hotdogPlate(1));
    step(0.6);
    // This tap comes too late to discard but arms the plate anew, so the third tap, with no time
    // between, throws the dish away.
    tapOn(hotdogPlate(1));
    EXPECT_EQ(hotdogPlate(1).idFood, 7) << "two taps 0.6 s apart both arm";
    tapOn(hotdogPlate(1));
    EXPECT_EQ(hotdogPlate(1).idFood, 0);
    EXPECT_EQ(manage().SetState_ListDish_Hotdog.get("Hotdog1"), 0);
}

TEST_F(Discard, RestaurantOneChargesThreeCoinsAndGoalTwelveLosesAtOnce) {
    struct Case {
        int goal, before, after;
        bool lost;
    };
    // The charge stops at zero: with 2 coins the 3-coin penalty leaves 0, not -1, while 10 coins
    // become 7.
    const Case cases[] = {{1, 2, 0, false}, {9, 10, 7, false}, {12, 10, 7, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goal);
        GS::isFinish = c.goal;
        GS::Current_Coins = c.before;
        // The flag is static and would otherwise carry a loss from one case into the next.
        GameLost::errorPlay = false;
        putBurger(0, 2, 1);
        tapOn(burgerPlate(0));
        tapOn(burgerPlate(0));
        EXPECT_EQ(GS::Current_Coins, c.after);
        EXPECT_EQ(GameLost::errorPlay, c.lost);
        EXPECT_EQ(shown(manage()._gameLose), c.lost);
        step(0.6);
    }
}

TEST_F(Discard, GlassesAndSidesAreNeverThrownAway) {
    glass().idFood = 8;
    side(0).idFood = 9;
    side(0).gameObject()->getComponent<eng::Image>()->setEnabled(true);
    for (ServingHandler* h : {&glass(), &side(0)}) {
        tapOn(*h);
        tapOn(*h);
    }
    EXPECT_EQ(glass().idFood, 8);
    EXPECT_EQ(side(0).idFood, 9);
}

TEST_F(Discard, TheTutorialKeepsItsFirstBurgerAndStepsOnAfterALaterDiscard) {
    make("Tutorial")->addComponent<TutorialController>();
    frames(1);  // past its mode choice
    TutorialController::isTutorial = true;
    TutorialController::CurrentStep = 4;
    putBurger(0, 2, 1);
    tapOn(burgerPlate(0));
    tapOn(burgerPlate(0));
    EXPECT_EQ(burgerPlate(0).idFood, 1) << "no discard at step 4";

    TutorialController::CurrentStep = 6;
    // One tap is enough here: the taps refused at step 4 left the plate armed and no time has
    // passed since.
    tapOn(burgerPlate(0));
    EXPECT_EQ(burgerPlate(0).idFood, 0);
    EXPECT_EQ(TutorialController::CurrentStep, 13);

    putHotdog(0, 2, 6);
    TutorialController::CurrentStep = 4;
    step(0.6);
    tapOn(hotdogPlate(0));
    tapOn(hotdogPlate(0));
    EXPECT_EQ(hotdogPlate(0).idFood, 0) << "a hot dog goes even at step 4";
    EXPECT_EQ(TutorialController::CurrentStep, 4);
}

class KitchenDiscard : public test::DishFixture {
protected:
    // The fixture's SetUp reads restaurant_ to start the level, so it has to be set in the
    // constructor, which runs earlier.
    KitchenDiscard() { restaurant_ = 2; }
};

TEST_F(KitchenDiscard, LaterRestaurantsChargeNothingUnderAnyGoal) {
    GS::Num_Levels = 40;
    // Goal 12 is the one that loses at once in restaurant 1, so it shows here that neither the
    // charge nor the loss applies.
    GS::isFinish = 12;
    step(0.6);
    GS::Current_Coins = 10;
    putBurger(0, 3, 2);
    tapOn(burgerPlate(0));
    tapOn(burgerPlate(0));
    EXPECT_EQ(burgerPlate(0).idFood, 0);
    EXPECT_FALSE(burgerPlate(0).gameObject()->find("Burrito")->activeSelf());
    EXPECT_EQ(GS::Current_Coins, 10);
    EXPECT_FALSE(GameLost::errorPlay);
}

}  // namespace
