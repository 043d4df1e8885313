// Serving by tap: the customer chosen, the entry ticked, the station cleared, the order completed.
#include <gtest/gtest.h>

#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "core/RestaurantProfile.h"
#include "dishes/DropTarget.h"
#include "dishes/DishFixture.h"
#include "engine/Image.h"
#include "level/MoveOrder.h"
#include "hud/TutorialController.h"
#include "hud/TutorialRes2.h"
#include "platform/Log.h"
#include "stations/CookClock.h"

namespace {

using GS = GameSetting;

// The tests place customers with orders, put a dish on a plate and tap it. A served entry of the
// customer's idFood turns to 0, so the entries left over show who got the item and which entry was
// ticked.
class Serving : public test::DishFixture {};

TEST_F(Serving, TheLongestWaitingCustomerWhoOrderedTheCodeGetsTheItem) {
    struct Case {
        const char* what;
        float first, second;  // waits of the customers placed first and second
        int expected;         // 0: first placed, 1: second placed
    };
    // With equal waits the one the scene search finds first wins: here the one placed first.
    const Case cases[] = {
        {"longer wait", 3.2f, 7.9f, 1},
        {"longer wait, placed first", 7.9f, 3.2f, 0},
        {"equal waits", 4.0f, 4.0f, 0},
        {"nobody waited", 0.0f, 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerController* a = orders({1, 0, 0}, c.first, -300);
        PlayerController* b = orders({1, 0, 0}, c.second, 300);
        PlayerController* other = orders({6, 0, 0}, 20, 0);  // waited longest, wants something else
        // The arguments are plate slot, dish state and food code: plate 0 holds state 2 with code
        // 1, the code both candidates ordered.
        putBurger(0, 2, 1);
        tapOn(burgerPlate(0));
        // One tap ticks one customer only: with expected 1, a keeps its 1 and b drops to 0.
        EXPECT_EQ(a->idFood[0], c.expected == 0 ? 0 : 1);
        EXPECT_EQ(b->idFood[0], c.expected == 1 ? 0 : 1);
        EXPECT_EQ(other->idFood[0], 6);
        // The candidate who was not served still wants code 1 and could win the tap of the next
        // case, so all three go first.
        for (PlayerController* p : {a, b, other}) engine().destroy(p->gameObject());
        frames(1);
    }
}

TEST_F(Serving, ASecondTapChoosesAfreshAmongTheRemainingCandidates) {
    PlayerController* longest = orders({1, 0, 0}, 9, -300);
    PlayerController* shorter = orders({1, 0, 0}, 2, 300);
    putBurger(0, 2, 1);
    putBurger(1, 2, 1);
    // This tap clears the entry of the customer who waited 9, which takes that customer out of the
    // running. The next tap then falls to the one who waited 2.
    tapOn(burgerPlate(0));
    tapOn(burgerPlate(1));
    EXPECT_EQ(longest->idFood[0], 0);
    EXPECT_EQ(shorter->idFood[0], 0);
}

TEST_F(Serving, TheFirstMatchingEntryIsTickedAndTheLastCompletesTheOrder) {
    // Code 1 is ordered twice, so the test can tell one ticked entry from both: {6, 1, 1} becomes
    // {6, 0, 1}.
    PlayerController* c = orders({6, 1, 1}, 5);
    putBurger(0, 2, 1);
    tapOn(burgerPlate(0));
    EXPECT_EQ(c->idFood, (std::array<int, 3>{6, 0, 1}));
    // The tag stays "Player" while an entry is still open, so later taps can still find this
    // customer.
    EXPECT_TRUE(c->gameObject()->compareTag("Player"));

    // The plate is empty now: a tap serves nothing.
    EXPECT_EQ(burgerPlate(0).idFood, 0);
    // The plate's state in the map and the handler's idFood are separate records, and a serve has
    // to reset both.
    EXPECT_EQ(manage().SetState_ListDish_Bugger.get("Bugger0"), 0);
    EXPECT_FALSE(burgerPlate(0).gameObject()->find("Burger")->activeSelf());
    // The last entry still wants code 1, so a code left behind on the plate would be served a
    // second time here.
    tapOn(burgerPlate(0));
    EXPECT_EQ(c->idFood[2], 1);

    putBurger(1, 2, 1);
    putHotdog(0, 2, 6);
    tapOn(burgerPlate(1));
    tapOn(hotdogPlate(0));
    EXPECT_EQ(c->idFood, (std::array<int, 3>{0, 0, 0}));
    EXPECT_TRUE(c->gameObject()->compareTag("PlayerDone")) << "no later search finds it";
    EXPECT_EQ(manage().SetState_ListDish_Hotdog.get("Hotdog0"), 0);
}

TEST_F(Serving, AServedGlassRefillsAndHoldsNothingMeanwhile) {
    // With fast cooking on, these 6 seconds become the 3.0 checked on the clock below.
    GS::TimeSoda = 6;
    GameConstan::fastCooking = true;
    // The second drink entry keeps a willing customer at the counter. Without it, the second tap
    // would serve nothing even if the glass were still full.
    PlayerController* c = orders({8, 8, 0}, 1);
    glass().idFood = 8;
    tapOn(glass());
    EXPECT_EQ(c->idFood[0], 0);
    EXPECT_EQ(glass().idFood, 0);
    eng::GameObject* clock = glass().gameObject()->find("Clock");
    EXPECT_TRUE(clock->activeSelf()) << "the refill clock runs";
    EXPECT_EQ(clock->getComponent<CookClock>()->_timeNum, 3.0f) << "half the refill time under fast cooking";
    const auto* picture = glass().gameObject()->find("Glass")->getComponent<eng::Image>();
    // The empty picture follows the drink upgrade: at SodaUp 1 the path is Upgrade/Up1/glass0.
    EXPECT_EQ(picture->sprite.path, "Upgrade/Up" + std::to_string(GS::SodaUp) + "/glass0");
    tapOn(glass());
    EXPECT_EQ(c->idFood[1], 8) << "nothing to serve until it refills";
}

TEST_F(Serving, AServedSideFreesItsOutputAndItsFlightStartsThere) {
    PlayerController* c = orders({9, 0, 0}, 1);
    ServingHandler& fries = side(1);
    // The output is marked as taken, and its image switched on below, so that the 0 and the
    // disabled image after the tap are the work of the serve.
    manage().List_Fried.set("Fried1", 1);
    fries.idFood = 9;
    fries.gameObject()->getComponent<eng::Image>()->setEnabled(true);
    tapOn(fries);
    EXPECT_EQ(c->idFood[0], 0);
    EXPECT_EQ(fries.idFood, 0);
    EXPECT_EQ(manage().List_Fried.get("Fried1"), 0);
    EXPECT_FALSE(fries.gameObject()->getComponent<eng::Image>()->enabled());
    MoveOrder* flight = engine().findObjectOfType<MoveOrder>();
    ASSERT_NE(flight, nullptr);
    // Under the output's parent (inside the flight's own holder), not under the touch.
    EXPECT_EQ(flight->gameObject()->parent()->parent(), fries.gameObject()->parent());
    // The flight heads for the customer whose entry was ticked.
    EXPECT_EQ(flight->_target.get(), c->gameObject());
}

TEST_F(Serving, AMissingFlightTemplateOrGlassClockSkipsOnlyThatEffect) {
    // No customer orders the cheese-only burger, so it has no flight; one that did still gets it.
    GS::PriceSoda = 2;
    PlayerController* c = orders({22, 8, 0}, 1);
    putBurger(0, 23, 22);
    tapOn(burgerPlate(0));
    EXPECT_EQ(c->idFood[0], 0);
    EXPECT_EQ(burgerPlate(0).idFood, 0);
    // The missing flight is logged, while the entry is ticked and the plate cleared as usual.
    EXPECT_TRUE(plat::Log::contains("No flight for food 22"));

    // Renaming the child makes a search for "Clock" come back empty, which stands for a glass
    // without a clock.
    glass().gameObject()->find("Clock")->setName("NoClock");
    glass().idFood = 8;
    tapOn(glass());
    EXPECT_EQ(c->idFood[1], 0);
    EXPECT_TRUE(c->gameObject()->compareTag("PlayerDone"));
    // The total after both serves equals PriceSoda, so the drink is paid once although no clock
    // could be started.
    EXPECT_EQ(GS::Current_Coins, 2) << "paid";
    EXPECT_TRUE(plat::Log::contains("has no clock"));
}

TEST_F(Serving, TheTutorialStepsOnAfterEachServe) {
    make("Tutorial")->addComponent<TutorialController>();
    frames(1);  // past its mode choice
    // Set after the frame above, because the controller's own mode choice runs in that frame and
    // could overwrite it.
    TutorialController::isTutorial = true;
    // Step 4 moves on by one to 5, but step 6 jumps over 7 to 8.
    for (int step : {4, 6}) {
        TutorialController::CurrentStep = step;
        // A new customer for each step: the one before has a completed order and takes nothing
        // more.
        orders({1, 0, 0});
        putBurger(0, 2, 1);
        tapOn(burgerPlate(0));
        EXPECT_EQ(TutorialController::CurrentStep, step == 4 ? 5 : 8);
    }
}

class KitchenServing : public test::DishFixture {
protected:
    // The constructor runs before SetUp and the test body, so the restaurant is chosen by the time
    // either runs.
    KitchenServing() { restaurant_ = 2; }
};

TEST_F(KitchenServing, ATutorialServeEndsTheTutorialDayOfItsLevel) {
    struct Case {
        int level;
        const char* key;
        const char* hidden;  // the dish child hidden on the tutorial's plate
    };
    auto* tutorial = make("TutorialRes2")->addComponent<TutorialRes2>();
    // The test never assigns instance, so this also checks that the component registers itself
    // when added.
    ASSERT_EQ(TutorialRes2::instance.get(), tutorial);
    for (const Case& c : {Case{32, "TutorialRes2Day2", "Taco"}, Case{31, "TutorialRes2Day1", "Burrito"}}) {
        SCOPED_TRACE(c.level);
        GS::Num_Levels = c.level;
        // The serve of the round before left the tutorial object inactive and isTutorial false, so
        // both are switched on again for each case.
        tutorial->gameObject()->setActive(true);
        tutorial->btnDish1 = manage().ListDish_Bugger[0];
        tutorial->btnDish2 = manage().ListDish_Hotdog[0];
        // Both dishes are shown first, so the one found hidden at the end was hidden by the serve.
        for (const auto& plate : {manage().ListDish_Bugger[0], manage().ListDish_Hotdog[0]})
            plate->find(plate == manage().ListDish_Bugger[0] ? "Burrito" : "Taco")->setActive(true);
        TutorialRes2::isTutorial = true;
        // Code 12 is put in the glass as well, so a drink serve is what ends the tutorial.
        orders({12, 0, 0});
        glass().idFood = 12;
        tapOn(glass());
        EXPECT_FALSE(TutorialRes2::isTutorial);
        // The level picks the key: 32 stores the second day, 31 the first.
        EXPECT_TRUE(store().hasKey(c.key));
        EXPECT_FALSE(tutorial->gameObject()->activeSelf());
        const auto& plate = std::string(c.hidden) == "Taco" ? manage().ListDish_Hotdog[0] : manage().ListDish_Bugger[0];
        EXPECT_FALSE(plate->find(c.hidden)->activeSelf());
    }
}

// Restaurants 2 to 7: a topped taco, a drink and a plain burrito served in each kitchen, with its codes, prices,
// flights and empty glass.
class EachKitchenServing : public test::DishFixture, public testing::WithParamInterface<int> {
protected:
    EachKitchenServing() { restaurant_ = GetParam(); }
};

TEST_P(EachKitchenServing, ItsCodesPricesFlightsAndEmptyGlass) {
    using P = GS::PriceField;
    const int r = GetParam();
    const RestaurantProfile& p = *RestaurantProfile::of(r);
    const GS::Restaurant& fields = *GS::restaurant(r);
    int bit = 1;
    // The prices become 2, 4, 8 and so on. Sums of different powers of two never coincide, so a
    // coin total tells exactly which prices were paid.
    for (int* f : fields.prices) *f = (bit <<= 1);
    // This level shows up in the picture path of the empty glass, the "2/tea0" below.
    fields.level(GS::LevelField::Soda2Up) = 2;
    GS::isFinish = 1;
    GS::Current_Coins = 0;

    // The salad and yogurt taco holds the nachos code, so it serves a nachos entry.
    PlayerController* c = orders({p.sideCode, p.drinkCode, 1 + p.codeBase}, 1);
    // Codes are shifted by the restaurant's codeBase while states are not: in restaurant 4 the
    // plain taco is still state 3 but has code 20007.
    putHotdog(0, 3, 7 + p.codeBase);
    // The toppings go through the drop target, so the recipe itself has to produce the nachos
    // code: state 3 becomes 4 with salad and 9 with yogurt.
    for (const char* t : {"btnSalad", "btnYogurt"}) hotdogPlate(0).gameObject()->getComponent<DropTarget>()->Drop(t);
    ASSERT_EQ(hotdogPlate(0).idFood, p.sideCode);
    tapOn(hotdogPlate(0));
    EXPECT_EQ(c->idFood[0], 0);
    EXPECT_EQ(manage().SetState_ListDish_Hotdog.get("Hotdog0"), 0);
    EXPECT_FALSE(hotdogPlate(0).gameObject()->find("Taco")->activeSelf());
    EXPECT_EQ(GS::Current_Coins, fields.price(P::PriceNacho)) << "priced by its code alone";
    MoveOrder* flight = engine().findObjectOfType<MoveOrder>();
    ASSERT_NE(flight, nullptr) << "a flight for the nachos code";
    EXPECT_EQ(flight->_target.get(), c->gameObject());

    glass().idFood = p.drinkCode;
    tapOn(glass());
    EXPECT_EQ(c->idFood[1], 0);
    EXPECT_EQ(glass().gameObject()->find("Glass")->getComponent<eng::Image>()->sprite.path,
              std::string(p.artFolder) + "2/tea0");
    // Coins add up over the serves and are not reset, so each check repeats the earlier prices.
    EXPECT_EQ(GS::Current_Coins, fields.price(P::PriceNacho) + fields.price(P::PriceSoda2));

    putBurger(0, 2, 1 + p.codeBase);
    tapOn(burgerPlate(0));
    EXPECT_TRUE(c->gameObject()->compareTag("PlayerDone"));
    // A plain burrito pays two price fields, the burrito and the cheese.
    EXPECT_EQ(GS::Current_Coins, fields.price(P::PriceNacho) + fields.price(P::PriceSoda2) +
                                     fields.price(P::PriceBurrito) + fields.price(P::PriceCheese));
}

// The end of Range is exclusive, so this runs restaurants 2 to 7.
INSTANTIATE_TEST_SUITE_P(Restaurants2To7, EachKitchenServing, testing::Range(2, 8));

}  // namespace
