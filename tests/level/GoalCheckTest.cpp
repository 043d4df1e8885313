// The goal check: every goal type against its limit and counter, the counter-zone wait, rule breaches.
#include <string>

#include "LevelFixture.h"
#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "hud/GameLost.h"
#include "hud/NeedBuyCus.h"
#include "level/CoinsEffect.h"
#include "level/GoalType.h"
#include "stations/DragButton.h"
#include "stations/DragButton1.h"
#include "stations/DragButton6.h"

namespace test {
namespace {

using GS = GameSetting;

// What the player sees after a goal check, read from the four outcome panels.
enum class Outcome { None, Won, CustomersOffer, TimeOffer, Lost };

class GoalCheckTest : public LevelFixture {
protected:
    // Arrivals are stopped so that only customers placed by a test can stand in the counter zone
    // and delay a decision.
    void SetUp() override {
        startLevel();
        stopArrivals();
        manage().goldPopup->setActive(false);
    }
    // Panels are read in a fixed order and the first one shown is reported, so a lost screen hides
    // an offer still open behind it. A test that cares about both has to check the offer
    // separately.
    Outcome outcome() {
        if (shown(manage()._gameLose)) return Outcome::Lost;
        if (shown(manage()._gameWin)) return Outcome::Won;
        if (shown(manage()._CusBuy)) return Outcome::CustomersOffer;
        if (shown(manage()._CusBuyTime)) return Outcome::TimeOffer;
        return Outcome::None;
    }
    // Hiding the panels is not enough: while _StateGame is set, CheckGameOver opens nothing, and
    // the next case would read None.
    void hideOutcomes() {
        for (auto* s : {&manage()._gameWin, &manage()._gameLose, &manage()._CusBuy, &manage()._CusBuyTime})
            (*s)->setActive(false);
        manage()._StateGame = false;
    }
    // Clears the three counters, then writes the one that GoalType names for this goal. Served
    // dishes are counted in Current_Gems, whatever that name suggests.
    static void setCounter(int goalType, int value) {
        GS::Current_Coins = GS::Current_Heart = GS::Current_Gems = 0;
        switch (GoalType::counter(goalType)) {
        case GoalType::Counter::Coins: GS::Current_Coins = value; break;
        case GoalType::Counter::Heart: GS::Current_Heart = value; break;
        case GoalType::Counter::Dishes: GS::Current_Gems = value; break;
        case GoalType::Counter::None: break;
        }
    }
};

TEST_F(GoalCheckTest, EveryGoalTypeDecidesByItsOwnCounterOnceItsLimitIsReached) {
    struct Case {
        int type;
        bool customerLimited;
    };
    const Case cases[] = {{1, true},  {2, false},  {3, true},  {4, true},  {5, true},
                          {6, false}, {7, false},  {8, false}, {9, true},  {10, false},
                          {11, true}, {12, true},  {13, true}, {14, true}, {15, true}};
    for (const Case& c : cases) {
        // One below the threshold, exactly on it and well above it: STAR1 itself must already win.
        for (int counter : {GS::STAR1 - 1, GS::STAR1, GS::STAR1 + 30}) {
            SCOPED_TRACE(testing::Message() << "goal type " << c.type << " counter " << counter);
            GS::isFinish = c.type;
            // Another counter at the threshold must not count for this goal type.
            GS::Current_Coins = GS::Current_Heart = GS::Current_Gems = GS::STAR1;
            setCounter(c.type, counter);
            // One customer and one second are left, so neither limit is reached. Below, only the
            // limit belonging to the goal type is completed; a type that watched the other one
            // would stay at None.
            GameManage::num_customer = GS::CUS_NUM - 1;
            GS::TIME_LEVEL = 1;
            manage().CheckGameOver();
            EXPECT_EQ(outcome(), Outcome::None) << "before the limit";

            if (c.customerLimited)
                GameManage::num_customer = GS::CUS_NUM;
            else
                GS::TIME_LEVEL = 0;
            manage().CheckGameOver();
            // At the limit a reached goal wins. A missed one does not lose at once but opens an
            // offer, for customers or for time depending on which limit ran out.
            const Outcome expected = counter >= GS::STAR1 ? Outcome::Won
                                     : c.customerLimited  ? Outcome::CustomersOffer
                                                          : Outcome::TimeOffer;
            EXPECT_EQ(outcome(), expected);
            EXPECT_TRUE(manage()._StateGame);
            hideOutcomes();
        }
    }
}

// Both limits are reached, the coins are plentiful and a hungry customer has left, yet a type
// outside the range must neither win nor lose.
TEST_F(GoalCheckTest, GoalTypesOutsideOneToFifteenNeverEnd) {
    for (int type : {0, 16, -1}) {
        GS::isFinish = type;
        GameManage::num_customer = GS::CUS_NUM;
        GS::TIME_LEVEL = 0;
        GS::Current_Coins = 1000;
        PlayerController::hungry = true;
        manage().CheckGameOver();
        EXPECT_EQ(outcome(), Outcome::None) << type;
    }
}

// The guard is the _StateGame flag and not the panel's visibility. With the panel closed by hand
// and the flag still set, even 60 coins open nothing.
TEST_F(GoalCheckTest, AnOpenOutcomeIsNotOpenedAgain) {
    GameManage::num_customer = GS::CUS_NUM;
    GS::Current_Coins = 10;
    manage().CheckGameOver();
    ASSERT_EQ(outcome(), Outcome::CustomersOffer);
    manage()._CusBuy->setActive(false);  // closed without clearing the level's state
    GS::Current_Coins = 60;
    manage().CheckGameOver();
    EXPECT_EQ(outcome(), Outcome::None);
}

TEST_F(GoalCheckTest, ACustomerLimitedLevelWaitsForTheCounterZoneAndThePilesToClear) {
    GameManage::num_customer = GS::CUS_NUM;
    GS::Current_Coins = 50;
    struct Case {
        float customerX;
        int pileShown;  // -1 none
        bool decides;
    };
    // The zone is open at its ends: -699.5 and 699 still hold the decision back, -700 and 700 do
    // not. A shown pile holds it back too, wherever it is, even with the customer far away at
    // 1200.
    const Case cases[] = {{0, -1, false},      {699, -1, false}, {-699.5f, -1, false}, {700, -1, true},
                          {-700, -1, true},    {1200, -1, true}, {1200, 0, false},     {1200, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.customerX << " pile " << c.pileShown);
        PlayerController* customer = placeCustomer(c.customerX);
        if (c.pileShown >= 0) manage().coins[static_cast<std::size_t>(c.pileShown)]->setActive(true);
        manage().CheckGameOver();
        EXPECT_EQ(outcome() == Outcome::Won, c.decides);
        // No frame runs between the cases, so the customer is removed immediately; one still
        // waiting for removal could block the next check.
        engine().destroyImmediate(customer->gameObject());
        for (const auto& pile : manage().coins) pile->setActive(false);
        hideOutcomes();
    }
}

TEST_F(GoalCheckTest, ATimeLimitedLevelDoesNotWaitForTheCounter) {
    GS::isFinish = 2;
    GS::TIME_LEVEL = 0;
    GS::Current_Coins = 60;
    // Position 0 is in the middle of the zone and would hold back a customer-limited level.
    placeCustomer(0);
    manage().CheckGameOver();
    EXPECT_EQ(outcome(), Outcome::Won);
}

TEST_F(GoalCheckTest, ATimeOutShortOfTheGoalOpensTheTimeOfferAndTakingItGivesThirtySeconds) {
    GS::isFinish = 2;
    GS::TIME_LEVEL = 0;
    GS::Current_Coins = 10;
    manage().CheckGameOver();
    ASSERT_EQ(outcome(), Outcome::TimeOffer);
    // Adding the difference sets the balance to exactly 4 whatever was stored. The 2 left
    // afterwards show that the offer costs 2 gems.
    GameConstan::AddGem(4 - GameConstan::GetGem());
    manage().NeedTimeBuy();
    EXPECT_EQ(GS::TIME_LEVEL, 30);
    EXPECT_EQ(manage().CountCus, 0);
    EXPECT_EQ(GameConstan::GetGem(), 2);
    EXPECT_EQ(outcome(), Outcome::None);
    EXPECT_FALSE(manage()._StateGame);
    // Accepting cleared _StateGame, so this check really runs. It finds 30 s left and decides
    // nothing, where a time still at 0 would reopen the offer.
    manage().CheckGameOver();
    EXPECT_EQ(outcome(), Outcome::None);
}

// The goal type picks the kind of breach and the level picks the station class that reports it:
// burning is DragButton at level 5 and DragButton1 at level 50, the bin is DragButton6 at level
// 220. A hungry customer is one flag shared by types 5, 8, 13 and 14.
TEST_F(GoalCheckTest, EachRuleLosesTheLevelThroughTheFlagOfThePlayedRestaurant) {
    struct Case {
        int type, level;
        bool* flag;
    };
    const Case cases[] = {
        {5, 5, &PlayerController::hungry},    {8, 5, &PlayerController::hungry},
        {13, 5, &PlayerController::hungry},   {14, 5, &PlayerController::hungry},
        {6, 5, &DragButton::isBurnt},         {11, 50, &DragButton1::isBurnt},
        {7, 5, &DragButton::ItemsRecycleBin}, {9, 50, &DragButton1::ItemsRecycleBin},
        {12, 220, &DragButton6::ItemsRecycleBin}, {15, 5, &DragButton::ItemsRecycleBin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "goal type " << c.type << " level " << c.level);
        GS::isFinish = c.type;
        GS::Num_Levels = c.level;
        *c.flag = true;
        manage().CheckGameOver();
        EXPECT_EQ(outcome(), Outcome::Lost);
        // The flags are static, so this one is lowered again once the panels are hidden, or it
        // would reach into the next case.
        hideOutcomes();
        *c.flag = false;
    }
    // A flag that belongs to another rule or another restaurant loses nothing.
    GS::isFinish = 6;
    GS::Num_Levels = 5;
    // Type 6 at level 5 watches only DragButton::isBurnt. The three raised here are another
    // restaurant's burning, this restaurant's bin and a hungry customer.
    DragButton1::isBurnt = DragButton::ItemsRecycleBin = PlayerController::hungry = true;
    manage().CheckGameOver();
    EXPECT_EQ(outcome(), Outcome::None);
}

// The flag stays up for all 30 frames, so the breach is found again and again. The life and the
// stored loss count may change only the first time: 5 lives become 4 and the count becomes 1.
TEST_F(GoalCheckTest, ABreachReShownEveryFrameSpendsOneLifeAndCountsOneLoss) {
    GS::isFinish = 12;
    GameConstan::AddHeart(5 - GameConstan::GetHeart());
    DragButton::ItemsRecycleBin = true;
    frames(30);
    EXPECT_EQ(outcome(), Outcome::Lost);
    EXPECT_EQ(GameConstan::GetHeart(), 4);
    EXPECT_EQ(store().getInt("indextGameLost"), 1);
    EXPECT_EQ(GS::_gameState, GameState::isGameover);
    EXPECT_TRUE(manage()._StateGame);
}

// The breach is not forgotten while a customer at 100 holds the decision back. The flag stays
// raised, and the level is lost once that customer is at 900, outside the zone.
TEST_F(GoalCheckTest, ABreachWaitsForTheCounterZoneOnCustomerLimitedLevels) {
    GS::isFinish = 9;
    DragButton::ItemsRecycleBin = true;
    PlayerController* c = placeCustomer(100);
    manage().CheckGameOver();
    EXPECT_EQ(outcome(), Outcome::None);
    c->transform().localPosition.x = 900;
    manage().CheckGameOver();
    EXPECT_EQ(outcome(), Outcome::Lost);
}

// A served customer's pile with its tip, as the customer leaves it.
void showPile(GameManage& m, int i, int tip) {
    eng::GameObject* pile = m.coins[static_cast<std::size_t>(i)].get();
    // The tip is set before the pile is shown, so it is in place from the pile's first active
    // frame.
    pile->getComponent<CoinsEffect>()->bonus = tip;
    pile->setActive(true);
}

// The shown pile delays the decision although all customers have come. When it collects itself, 48
// + 3 = 51 coins win, where deciding earlier would have left out the tip. The check is not called
// here; the level's own frames run it.
TEST_F(GoalCheckTest, TheLastPilesTipCountsBeforeACustomerLimitedDecision) {
    GameManage::num_customer = GS::CUS_NUM;
    GS::Current_Coins = 48;
    showPile(manage(), 2, 3);
    step(4.9);
    EXPECT_EQ(outcome(), Outcome::None);
    step(0.2);  // the pile collects itself after 5 s
    EXPECT_EQ(GS::Current_Coins, 51);
    EXPECT_EQ(outcome(), Outcome::Won);
}

// With time run out, the 50 coins already on the counter decide, and the shown piles do not delay
// it. The win then collects them in the same call, giving 50 + 3 + 1 = 54.
TEST_F(GoalCheckTest, ATimeLimitedDecisionComesFirstAndThenTheShownPilesAreCollected) {
    GS::isFinish = 2;
    GS::TIME_LEVEL = 0;
    GS::Current_Coins = 50;
    showPile(manage(), 0, 3);
    showPile(manage(), 3, 1);
    manage().CheckGameOver();
    EXPECT_EQ(outcome(), Outcome::Won);
    EXPECT_EQ(GS::Current_Coins, 54);
    for (const auto& pile : manage().coins) EXPECT_FALSE(shown(pile));

    // Short of the goal the piles stay: their tips would come after the decision anyway.
    hideOutcomes();
    GS::Current_Coins = 10;
    showPile(manage(), 1, 3);
    manage().CheckGameOver();
    EXPECT_EQ(outcome(), Outcome::TimeOffer);
    EXPECT_TRUE(shown(manage().coins[1]));
}

// Quit shows the lost screen and closes the offer at once, but the game state goes through
// isPlaying and becomes isGameover only a frame later. Code reading the state in between sees a
// running game.
TEST_F(GoalCheckTest, DecliningAnOfferLosesTheLevel) {
    GameConstan::AddHeart(5 - GameConstan::GetHeart());
    GameManage::num_customer = GS::CUS_NUM;
    manage().CheckGameOver();
    ASSERT_EQ(outcome(), Outcome::CustomersOffer);
    EXPECT_EQ(GS::_gameState, GameState::isPause);
    manage()._CusBuy->getComponent<NeedBuyCus>()->Quit();
    EXPECT_EQ(outcome(), Outcome::Lost);
    EXPECT_FALSE(shown(manage()._CusBuy));
    EXPECT_EQ(GS::_gameState, GameState::isPlaying);
    frames(1);
    EXPECT_EQ(GS::_gameState, GameState::isGameover);
    EXPECT_EQ(GameConstan::GetHeart(), 4);
    // errorPlay marks a loss through a broken rule, such as a hungry customer; declining an offer
    // costs a life but must not set it.
    EXPECT_FALSE(GameLost::errorPlay);
}

}  // namespace
}  // namespace test
