// Arrivals: the chain of arrival steps, counter slots, spawn points, the last customer, offers, tutorial pacing.
#include <string>

#include "LevelFixture.h"
#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "hud/TopBar.h"
#include "hud/TutorialController.h"
#include "hud/TutorialRes2.h"
#include "hud/TutorialRes3.h"

namespace test {
namespace {

using GS = GameSetting;

// Checks the arrival chain, in which InitChar seats a customer and schedules itself again, retries
// later, or stops. SetUp cancels the pending step, so most tests call InitChar by hand and examine
// a single link; isInvoking("InitChar") then tells whether the chain goes on. The steps share
// CountCus, the template index _rand, the spawn point index, the last slot index and the slots'
// checkCus flags, and tests set these directly to reach a case. The top bar's label and fill are
// read as the visible result.
class ArrivalTest : public LevelFixture {
protected:
    void SetUp() override {
        startLevel();
        stopArrivals();
    }
    std::string customersToCome() { return TopBar::instance->txtCUS_NUM->text; }
};

TEST_F(ArrivalTest, TheFirstCustomerComesWithinTheLevelsArrivalIntervalAndTakesAFreeSlot) {
    // Starting again brings back the scheduled first step that SetUp cancelled.
    startLevel();  // with its own first arrival step
    // Both indices are read before time moves, because the arrival advances them.
    const int first = manage()._rand;
    const int from = manage().idListOrder;
    step(4.9);
    EXPECT_TRUE(customers().empty());
    // Brings the clock to 7.1 s. Exactly one customer also means that the following arrival is not
    // due yet.
    step(2.2);
    ASSERT_EQ(customers().size(), 1u);

    PlayerController* c = customers().front();
    EXPECT_EQ(c->gameObject()->parent(), manage().Background.get());
    // _rand counts from 0 and indexCustomer from 1. With _rand at 7 the customer gets number 8 and
    // _rand wraps to 0.
    EXPECT_EQ(c->indexCustomer, first + 1);
    EXPECT_EQ(c->_target.get(), manage().ListOrders[static_cast<std::size_t>(from)].get());
    EXPECT_TRUE(slotTaken(from));
    EXPECT_EQ(manage().CountCus, 1);
    EXPECT_EQ(manage()._rand, (first + 1) % 8);
    EXPECT_EQ(customersToCome(), "4");
    EXPECT_FLOAT_EQ(TopBar::instance->imgNumberCustomer->fillAmount(), 1.0f);  // (4 + 1) / 5
    EXPECT_TRUE(manage().isInvoking("InitChar"));
}

TEST_F(ArrivalTest, CustomersAppearAtAlternatingSpawnPointsBehindThoseAlreadyThere) {
    // Starts the search at the third slot, so two arrivals take slots 2 and 3.
    manage().idListOrder = 2;
    manage().InitChar();
    manage().InitChar();
    auto at = [&](int spawn) { return manage().Spawnpoints[static_cast<std::size_t>(spawn)]->transform().localPosition; };
    eng::GameObject* background = manage().Background.get();
    // The newcomer is put in front of the existing children, so the later arrival is child 0 and
    // the earlier one has moved to child 1.
    PlayerController* second = background->child(0)->getComponent<PlayerController>();
    PlayerController* first = background->child(1)->getComponent<PlayerController>();
    ASSERT_TRUE(first && second);
    // The first step after the start uses spawn point 1, the next 0.
    EXPECT_EQ(first->transform().localPosition, at(1));
    EXPECT_EQ(second->transform().localPosition, at(0));
    // The slot search goes on from the last slot found.
    EXPECT_EQ(first->_target.get(), manage().ListOrders[2].get());
    EXPECT_EQ(second->_target.get(), manage().ListOrders[3].get());
}

// A step that finds no slot adds no customer and leaves the label at 5, yet it still advances
// _rand and switches the spawn point (0 to 1, then back to 0 on the retry).
TEST_F(ArrivalTest, WithEverySlotTakenAStepRetriesEverySecondAndOnlyTheTemplateAndSpawnPointMoveOn) {
    setSlotsTaken(true);
    const int rand = manage()._rand;
    manage().InitChar();
    EXPECT_EQ(manage().CountCus, 0);
    EXPECT_TRUE(customers().empty());
    EXPECT_EQ(manage()._rand, (rand + 1) % 8);
    EXPECT_EQ(manage().idSpawnpoint, 1);
    EXPECT_EQ(customersToCome(), "5");
    // Slightly over a second, so that the retry has surely fired.
    step(1.02);  // the retry
    EXPECT_EQ(manage()._rand, (rand + 2) % 8);
    EXPECT_EQ(manage().idSpawnpoint, 0);
    EXPECT_TRUE(manage().isInvoking("InitChar"));

    // Freeing a single slot is enough: the pending retry finds it without another call to
    // InitChar.
    manage().slot(1)->checkCus = false;
    step(1.0);
    ASSERT_EQ(customers().size(), 1u);
    EXPECT_EQ(customers().front()->_target.get(), manage().ListOrders[1].get());
}

TEST_F(ArrivalTest, TheLastCustomerClosesTheCounterAndAfterAnOfferThreeMoreCome) {
    GS::CUS_NUM = 2;
    manage().InitChar();
    EXPECT_FALSE(shown(manage().closed));
    manage().InitChar();
    EXPECT_TRUE(shown(manage().closed));
    EXPECT_EQ(customersToCome(), "0");
    // The fill runs one customer behind the label: (0 + 1) / 2 = 0.5 when none are left to come.
    EXPECT_FLOAT_EQ(TopBar::instance->imgNumberCustomer->fillAmount(), 0.5f);
    // The step after the last customer ends the chain.
    stopArrivals();
    manage().InitChar();
    EXPECT_FALSE(manage().isInvoking("InitChar"));
    EXPECT_EQ(customers().size(), 2u);

    // The two seated customers hold their slots, so the slots are freed for the three that the
    // offer brings.
    setSlotsTaken(false);
    // Sets the balance to exactly 5; the 3 left afterwards show a price of 2 gems.
    GameConstan::AddGem(5 - GameConstan::GetGem());
    manage()._CusBuy->setActive(true);
    manage().NeedCusbuy();
    EXPECT_EQ(GS::CUS_NUM, 3);
    // The count restarts at 0 against the new total of 3, instead of the 3 being added to the old
    // total of 2.
    EXPECT_EQ(manage().CountCus, 0);
    EXPECT_EQ(GameManage::num_customer, 0);
    EXPECT_EQ(customersToCome(), "3");
    EXPECT_EQ(GameConstan::GetGem(), 3);
    EXPECT_FALSE(shown(manage()._CusBuy));
    EXPECT_EQ(GS::_gameState, GameState::isPlaying);

    std::vector<std::string> counts;
    // Samples every half second for at most 20 s and notes the label whenever CountCus has
    // changed, so the check covers the order as well as the final number.
    for (int i = 0; i < 40 && counts.size() < 3; ++i) {
        const int before = manage().CountCus;
        step(0.5);
        if (manage().CountCus != before) counts.push_back(customersToCome());
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"2", "1", "0"}));
    EXPECT_TRUE(shown(manage().closed));
    EXPECT_EQ(customers().size(), 5u);
}

TEST_F(ArrivalTest, AnOfferWithTooFewGemsChangesNothing) {
    // One gem is not enough for either offer, so both must stay open with the totals, the gem and
    // the arrival chain untouched.
    GameConstan::AddGem(1 - GameConstan::GetGem());
    manage()._CusBuy->setActive(true);
    manage()._StateGame = true;
    manage().NeedCusbuy();
    manage()._CusBuyTime->setActive(true);
    manage().NeedTimeBuy();
    EXPECT_TRUE(shown(manage()._CusBuy));
    EXPECT_TRUE(shown(manage()._CusBuyTime));
    EXPECT_TRUE(manage()._StateGame);
    EXPECT_EQ(GS::CUS_NUM, 5);
    EXPECT_EQ(GS::TIME_LEVEL, 60);
    EXPECT_EQ(GameConstan::GetGem(), 1);
    EXPECT_FALSE(manage().isInvoking("InitChar"));
}

struct LimitCase {
    int goalType;
    bool arrives;
};

// With CountCus already at the total, goal types 2 and 10 still bring a customer, so the customer
// total does not bind them. Types 1 and 12 stop, and so do 0 and 16.
TEST_F(ArrivalTest, TheGoalLimitDecidesWhetherMoreCustomersCome) {
    const LimitCase cases[] = {{1, false}, {12, false}, {2, true}, {10, true}, {0, false}, {16, false}};
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "goal type " << c.goalType);
        GS::isFinish = c.goalType;
        manage().CountCus = GS::CUS_NUM;  // a customer-limited level is full
        // Customers pile up from row to row, so a row is judged by the difference.
        const std::size_t before = customers().size();
        // Rules out a full counter as the reason for nobody coming.
        setSlotsTaken(false);
        manage().InitChar();
        EXPECT_EQ(customers().size(), before + (c.arrives ? 1 : 0));
        EXPECT_EQ(manage().isInvoking("InitChar"), c.arrives);
        // Types 2 and 10 leave a step scheduled, which would otherwise make isInvoking() true in
        // the next row.
        stopArrivals();
    }
}

TEST_F(ArrivalTest, TheChainStopsForGoodOnceTheLevelHasEnded) {
    const std::vector<eng::Ref<eng::GameObject>*> screens{&manage()._gameWin, &manage()._gameLose};
    for (auto* screen : screens) {
        (*screen)->setActive(true);
        const int rand = manage()._rand;
        manage().InitChar();
        // An unmoved _rand tells a full stop from a retry, since a retry moves it on.
        EXPECT_EQ(manage()._rand, rand);
        EXPECT_EQ(manage().idSpawnpoint, 0);
        EXPECT_FALSE(manage().isInvoking("InitChar"));
        (*screen)->setActive(false);
    }
    // The time offer holds arrivals back with a retry.
    manage()._CusBuyTime->setActive(true);
    manage().InitChar();
    EXPECT_TRUE(customers().empty());
    EXPECT_TRUE(manage().isInvoking("InitChar"));
}

struct PacingCase {
    bool tutorial1, tutorial2;
    int step, countCus;
    bool holdBack;
};

// Rows pair a tutorial step with the number of customers so far. In the first tutorial the second
// customer is held at step 5 and let in at step 6; in the second tutorial a count of 1 holds back
// and 0 or 2 does not. With both flags set, step 6 is held after all, so either tutorial can hold
// a customer back.
TEST_F(ArrivalTest, KitchenTutorialsOfRestaurantsOneAndTwoPaceTheCustomers) {
    const PacingCase cases[] = {
        {true, false, 5, 1, true},   {true, false, 6, 1, false}, {true, false, 8, 2, true},
        {true, false, 9, 2, false},  {true, false, 9, 0, false}, {true, false, 10, 0, true},
        {true, false, 12, 3, true},  {true, false, 3, 3, false}, {false, true, 0, 1, true},
        {false, true, 0, 2, false},  {false, true, 0, 0, false}, {true, true, 6, 1, true},
        {false, false, 0, 1, false},
    };
    for (const PacingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tutorial1 << c.tutorial2 << " step " << c.step << " count "
                                        << c.countCus);
        TutorialController::isTutorial = c.tutorial1;
        TutorialRes2::isTutorial = c.tutorial2;
        TutorialController::CurrentStep = c.step;
        manage().CountCus = c.countCus;
        // A true result means that the customer is held back.
        EXPECT_EQ(manage().CheckOutInitCustomer(), c.holdBack);
    }
    // Restaurants 3 to 7 do not pace.
    TutorialController::isTutorial = TutorialRes2::isTutorial = false;
    TutorialRes3::isTutorial = true;
    // A count of 1 is the one the second tutorial holds back, so a false result here shows that
    // this tutorial does not apply that rule.
    manage().CountCus = 1;
    EXPECT_FALSE(manage().CheckOutInitCustomer());
}

TEST_F(ArrivalTest, DuringTheFirstTutorialEveryCustomerEntersAtTheFirstSpawnPointAndTakesTheFirstFreeSlot) {
    TutorialController::isTutorial = true;
    TutorialController::CurrentStep = 0;
    // In normal play the search would go on from slot 3. Ending up at slot 1, with slot 0 taken,
    // shows that it starts from the beginning during the tutorial.
    manage().idListOrder = 3;
    manage().slot(0)->checkCus = true;
    manage().InitChar();
    ASSERT_EQ(customers().size(), 1u);
    EXPECT_EQ(customers().front()->transform().localPosition, manage().Spawnpoints[0]->transform().localPosition);
    EXPECT_EQ(customers().front()->_target.get(), manage().ListOrders[1].get());
    // The second customer waits for step 6.
    stopArrivals();
    // One customer is present and the step is still 0, so pacing refuses this call but leaves a
    // retry pending. That retry seats the second customer once the step is 6.
    manage().InitChar();
    EXPECT_EQ(customers().size(), 1u);
    TutorialController::CurrentStep = 6;
    step(1.02);
    EXPECT_EQ(customers().size(), 2u);
}

}  // namespace
}  // namespace test
