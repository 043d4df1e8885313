// The customer: walk-in and sounds, moods, tips, the two exits, the send-away, and time scale against game state.
#include <gtest/gtest.h>

#include "core/GameSetting.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "hud/GameLost.h"
#include "hud/TutorialController.h"
#include "hud/TutorialRes4.h"
#include "level/CoinsEffect.h"
#include "level/GameManage.h"
#include "level/CounterFixture.h"
#include "level/ListOrder.h"
#include "level/PlayerController.h"
#include "support/Serving.h"

namespace {

using test::CounterFixture;
using test::resetCounterStatics;

// Thin readers over CounterFixture. The tests look straight into a customer's fields, animator
// flags and sound, and drive time through the fixture, so exact clock values matter in many of
// them.
class Customer : public CounterFixture {
protected:
    static bool mood(PlayerController* c, const char* name) { return c->anim->getBool(name); }
    // A customer with no clip gives an empty string, so silence can be compared like any other
    // path and a null clip is not dereferenced.
    std::string clipOf(PlayerController* c) {
        auto& clip = c->characterSound->clip();
        return clip ? clip->path : "";
    }
    // Customer, slot and coin pile share one index: the customer of arrived(2) holds slot(2) and
    // leaves piles[2]. checkCus on the slot means the place is taken.
    ListOrder* slot(int i) { return slots[static_cast<std::size_t>(i)]->getComponent<ListOrder>(); }
    static void serveAll(PlayerController* c) { test::serveWhole(c); }
};

// Template 3 walks in silently while 1, 8 and 9 have footsteps, yet all four must end with the
// same greeting. The cases share slot 0, so a customer is removed before the next one is spawned.
TEST_F(Customer, WalkersPlayFootstepsUntilTheGreetingReplacesThem) {
    struct Case {
        int number;
        bool footsteps;
    };
    for (Case k : {Case{1, true}, Case{3, false}, Case{8, true}, Case{9, true}}) {
        PlayerController* c = spawn(0, 1.0f, k.number);
        frames(2);
        EXPECT_EQ(clipOf(c), k.footsteps ? "Sound/Customer/footsteps" : "") << "template " << k.number;
        EXPECT_TRUE(mood(c, "Move"));
        EXPECT_FALSE(c->isOrder);
        // The walk takes 1 / 0.7 = 1.43 s, so 1.5 s leaves about 0.07 s for the arrival to be
        // noticed.
        step(1.5);  // 1 unit at 0.7 units a second
        EXPECT_TRUE(c->isOrder) << "template " << k.number;
        EXPECT_FALSE(mood(c, "Move"));
        EXPECT_TRUE(mood(c, "State1"));
        EXPECT_NE(clipOf(c).find("hello"), std::string::npos);
        EXPECT_FALSE(c->characterSound->loop()) << "the greeting plays once";
        EXPECT_TRUE(c->_OrderBanner->activeSelf());
        c->DestroyCus();
        frames(1);
    }
}

// The samples sit on both sides of the mood changes: State1 still at 5 s, State2 at 10.5 and 12,
// State3 at 14.5 and 24.9, State4 at 25.2. One flag at a time may be set, so all four are read at
// each sample.
TEST_F(Customer, MoodsFollowTheWindowsAndTheAngryPoseComesOnce) {
    // A patience of 40 s keeps the customer at the counter beyond the last sample at 25.2 s; a
    // shorter one could send it away before the angry mood.
    GameSetting::TIME_CUS = 40;
    struct Case {
        double at;  // seconds since the order
        bool s1, s2, s3, s4;
    };
    PlayerController* c = arrived(0);
    double now = 0;
    for (Case k : {Case{5, true, false, false, false}, Case{10.5, false, true, false, false},
                   Case{12, false, true, false, false}, Case{14.5, false, false, true, false},
                   Case{24.9, false, false, true, false}, Case{25.2, false, false, false, true}}) {
        // The table holds times since the order but step takes a duration, hence the difference:
        // going from 12 to 14.5 steps 2.5 s.
        step(k.at - now);
        now = k.at;
        EXPECT_EQ(mood(c, "State1"), k.s1) << k.at;
        EXPECT_EQ(mood(c, "State2"), k.s2) << k.at;
        EXPECT_EQ(mood(c, "State3"), k.s3) << k.at;
        EXPECT_EQ(mood(c, "State4"), k.s4) << k.at;
    }
    EXPECT_NE(clipOf(c).find("angry"), std::string::npos);
    EXPECT_TRUE(c->isSound_angry && c->setAim);
}

// A mood is switched on only by a frame whose clock falls inside its window. Here one frame
// carries the clock from 9.5 to 12, past the start of State2, so State1 stays. The test above does
// see State2 at 12 s, because smaller frames had already switched it on.
TEST_F(Customer, ALongFrameSkipsAMoodWindow) {
    PlayerController* c = arrived(0);
    c->_timeLeft = 9.5f;
    // Calls the engine directly to get one 2.5 s frame.
    engine().step(2.5f);
    EXPECT_TRUE(mood(c, "State1"));
    EXPECT_FALSE(mood(c, "State2"));
}

// The tip has three bands with the lower edge included: below 10 s pays 3, from 10 to below 25
// pays 1, from 25 pays 0. Despite its name, _timeLeft counts upward from the order.
TEST_F(Customer, TipMeasuresTheWaitUpToTheLastItem) {
    struct Case {
        float waited;
        int tip;
    };
    for (Case k : {Case{9.99f, 3}, Case{10.0f, 1}, Case{24.99f, 1}, Case{25.0f, 0}}) {
        PlayerController* c = arrived(1);
        c->_timeLeft = k.waited;
        // No frame may run between setting the clock and serving, or 9.99 would drift over 10 and
        // change the tip. timeCout keeps the wait as it was at this moment.
        serveAll(c);
        EXPECT_FLOAT_EQ(c->timeCout, k.waited);
        // The order is confirmed in two stages: by 0.55 s the patience clock has started again,
        // and isOrderDone follows before 0.75 s.
        step(0.55);
        EXPECT_LT(c->_timeLeft, 0.1f) << "patience starts again 0.5 s after the item";
        EXPECT_FALSE(c->isOrderDone);
        step(0.2);
        EXPECT_TRUE(c->isOrderDone);
        // By now _timeLeft has restarted near zero, which would earn 3 in all four cases. The tips
        // of 1 and 0 show that the amount comes from the wait kept in timeCout.
        EXPECT_EQ(c->bonus, k.tip) << k.waited;
        c->DestroyCus();
        frames(1);
    }
}

TEST_F(Customer, ServedExitShowsThePileWithTheTipAndKeepsTheSlot) {
    PlayerController* c = arrived(2);
    c->_timeLeft = 3;
    // A wait of 3 s is in the top band, so the pile must carry a tip of 3. The 0.8 s that follow
    // cover the confirmation and the start of the exit.
    serveAll(c);
    step(0.8);
    eng::GameObject* pile = piles[2];
    EXPECT_TRUE(pile->activeSelf());
    EXPECT_EQ(pile->getComponent<CoinsEffect>()->bonus, 3);
    EXPECT_TRUE(slot(2)->checkCus) << "taken until the pile is collected";
    EXPECT_TRUE(c->hideOrderBanner);
    EXPECT_EQ(GameManage::num_customer, 1);
    EXPECT_FALSE(PlayerController::hungry);
    EXPECT_EQ(c->gameObject()->siblingIndex(), 0);
    // Checked before the clone is looked for, so a template that fails to load is told apart from
    // an emoji that was not spawned.
    EXPECT_NE(engine().resources().findTemplate("Prefab/Expressions"), nullptr);
    EXPECT_NE(c->gameObject()->parent()->findDescendant("Expressions(Clone)"), nullptr);
    // The reference turns false when the object is destroyed; the raw pointer c could not be asked
    // that.
    eng::Ref<eng::GameObject> gone = c->gameObject();
    step(6.1);
    EXPECT_FALSE(gone) << "destroyed 6 s after leaving";
}

// An unserved exit always counts the customer, frees the slot and leaves no pile, but only goal
// types 5, 8, 13 and 14 turn it into a lost level.
TEST_F(Customer, UnservedExitByGoalType) {
    struct Case {
        int goal;
        bool loses;
    };
    for (Case k : {Case{1, false}, Case{2, false}, Case{5, true}, Case{8, true}, Case{13, true}, Case{14, true},
                   Case{9, false}}) {
        // hungry, num_customer and errorPlay are statics and would carry over from the previous
        // case. The instance, goal and patience are assigned after the reset so that it cannot
        // undo them.
        resetCounterStatics();
        GameManage::instance = manage;
        GameSetting::isFinish = k.goal;
        GameSetting::TIME_CUS = 20;
        lose->setActive(false);
        PlayerController* c = arrived(3);
        eng::Ref<eng::GameObject> obj = c->gameObject();
        // 19.9 s is just short of the 20 s patience, and the next 0.2 s cross it.
        step(19.9);
        EXPECT_FALSE(c->hideOrderBanner) << k.goal;
        step(0.2);
        EXPECT_TRUE(PlayerController::hungry);
        EXPECT_FALSE(slot(3)->checkCus) << "an unserved customer frees its slot";
        EXPECT_FALSE(piles[3]->activeSelf());
        EXPECT_EQ(GameManage::num_customer, 1);
        EXPECT_EQ(GameLost::errorPlay, k.loses) << k.goal;
        EXPECT_EQ(lose->activeSelf(), k.loses) << k.goal;
        // The lost screen clears the counter in the same frame, the leaving customer included.
        EXPECT_EQ(static_cast<bool>(obj), !k.loses) << k.goal;
        // In a losing case the customer is already destroyed, so c must not be touched unless the
        // reference still holds.
        if (obj) {
            EXPECT_TRUE(c->hideOrderBanner) << k.goal;
            EXPECT_EQ(c->idFood, (std::array<int, 3>{0, 0, 0}));
        }
        if (obj) c->DestroyCus();
        frames(1);
    }
}

// These conditions postpone the unserved exit without cancelling it: nothing happens while one is
// on, and the customer leaves in the first frame after it is cleared.
TEST_F(Customer, UnservedExitWaitsForTheTutorialTheEndAndABankedLevel) {
    GameSetting::TIME_CUS = 5;
    struct Case {
        const char* what;
        void (*set)(GameManage*, bool);
    };
    const Case cases[] = {
        {"restaurant-1 tutorial", [](GameManage*, bool on) { TutorialController::isTutorial = on; }},
        {"game over", [](GameManage*, bool on) { GameSetting::_gameState = on ? GameState::isGameover : GameState::isPlaying; }},
        {"coins banked", [](GameManage* m, bool on) { m->coinsBanked = on; }},
    };
    for (const Case& k : cases) {
        PlayerController* c = arrived(0);
        // 6 s is already over the 5 s patience, so only the condition under test can keep the
        // customer here. It has to be switched on before the next frame runs.
        c->_timeLeft = 6;
        k.set(manage, true);
        frames(3);
        EXPECT_FALSE(c->hideOrderBanner) << k.what;
        EXPECT_FALSE(PlayerController::hungry) << k.what;
        k.set(manage, false);
        frames(1);
        EXPECT_TRUE(c->hideOrderBanner) << k.what;
        c->DestroyCus();
        frames(1);
        // The exit just made has set this static, and the next case expects it to be false.
        PlayerController::hungry = false;
    }
}

TEST_F(Customer, AnyKitchenTutorialHoldsThePatienceClock) {
    // Set before the arrival, so that not even the first frame after the order adds to the clock
    // and the comparison with 0 can be exact.
    TutorialRes4::isTutorial = true;
    PlayerController* c = arrived(0);
    step(3);
    EXPECT_EQ(c->_timeLeft, 0.0f);
    TutorialRes4::isTutorial = false;
    step(1);
    EXPECT_NEAR(c->_timeLeft, 1.0f, 0.05f);
}

// Without a hold, 9.8 + 0.3 = 10.1 s would pass the 10 s limit before the order is confirmed. Goal
// type 5 makes a mistaken unserved exit visible, since it would lose the level.
TEST_F(Customer, AFullyServedOrderNeverTakesTheUnservedExit) {
    GameSetting::isFinish = 5;
    GameSetting::TIME_CUS = 10;
    PlayerController* c = arrived(1);
    c->_timeLeft = 9.8f;  // the last item comes just before the limit, the confirmation after it
    serveAll(c);
    step(0.3);
    EXPECT_FALSE(c->hideOrderBanner) << "waits for its confirmation";
    step(0.5);
    EXPECT_FALSE(PlayerController::hungry);
    EXPECT_FALSE(GameLost::errorPlay);
    EXPECT_TRUE(c->isOrderDone && c->hideOrderBanner);
    EXPECT_TRUE(piles[1]->activeSelf()) << "leaves served, with its pile";
    // The wait of 9.8 s is still below 10, so the full tip is due although the confirmation came
    // later.
    EXPECT_EQ(c->bonus, 3);
}

// With no hot dogs in the level, template 6 builds an order with no items. Its zeros look like
// those of served items, but the customer must still leave hungry.
TEST_F(Customer, AnEmptyOrderLeavesUnservedAtItsTime) {
    GameSetting::FoodID2 = 0;
    GameSetting::TIME_CUS = 4;
    GameSetting::NUM_FOOD = 6;
    PlayerController::lastRandomNumber = 0;
    PlayerController* c = nullptr;
    // Draw until a customer gets template 6 (one hot dog) in a level without hot dogs.
    for (int tries = 0; tries < 50 && !c; ++tries) {
        PlayerController* t = arrived(0);
        if (t->Food_ID == 6) c = t;
        else {
            t->DestroyCus();
            frames(1);
        }
    }
    // The template is drawn at random, so 50 draws may in principle miss it; the test then stops
    // here before using a null pointer.
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->idFood, (std::array<int, 3>{0, 0, 0}));
    step(4.1);
    EXPECT_TRUE(c->hideOrderBanner);
    EXPECT_TRUE(PlayerController::hungry);
}

TEST_F(Customer, SendAwayLeavesALeavingCustomerAloneAndAWalkerNeverOrders) {
    // Already leaving, served, its pile at the slot.
    PlayerController* served = arrived(0);
    serveAll(served);
    step(0.8);
    ASSERT_TRUE(served->hideOrderBanner);
    // Still walking in.
    PlayerController* walker = spawn(1, 1.0f);
    frames(2);
    ASSERT_FALSE(walker->isOrder);

    // The served customer was counted when it left and the walker is counted now, which makes 2.
    // Slot 1 is freed at once, while slot 0 stays taken because of the pile.
    for (PlayerController* c : {served, walker}) c->RemoveCharacter();
    EXPECT_EQ(GameManage::num_customer, 2) << "each counted once";
    EXPECT_TRUE(slot(0)->checkCus) << "the pile still holds slot 0";
    EXPECT_FALSE(slot(1)->checkCus);
    // The walker needed about 1.43 s to reach its slot, so 2 s would have been enough to order had
    // it not been sent away.
    step(2);
    EXPECT_FALSE(walker->isOrder) << "sent away before its slot, it never orders";
    EXPECT_FALSE(slot(1)->checkCus);
    EXPECT_FALSE(walker->_OrderBanner->activeSelf());
    // A repeated send-away must not count the customer again. The object still exists, as it is
    // destroyed only 6 s after leaving.
    served->RemoveCharacter();
    EXPECT_EQ(GameManage::num_customer, 2);
}

// Movement and patience follow the time scale, the voice follows the game state. With isPause at
// scale 1 the walker moves and the waiter loses patience, but the sound is paused.
TEST_F(Customer, TimeScaleZeroStopsEverythingWhileTheOfferOnlyPausesTheVoice) {
    struct Case {
        float scale;
        GameState state;
        bool moves, waits, voicePaused;
    };
    for (Case k : {Case{0, GameState::isPause, false, false, true}, Case{1, GameState::isPause, true, true, true},
                   Case{1, GameState::isPlaying, true, true, false}}) {
        PlayerController* walker = spawn(0, 1.0f, 1);
        PlayerController* waiter = arrived(1);
        frames(1);
        eng::Vec3 from = walker->transform().position();
        float waited = waiter->_timeLeft;
        // Changed only after both customers are in place, because at scale 0 nobody would arrive.
        // Both settings are restored before the next case for the same reason.
        time().timeScale = k.scale;
        GameSetting::_gameState = k.state;
        step(0.5);
        EXPECT_EQ(walker->transform().position() != from, k.moves) << k.scale;
        EXPECT_EQ(waiter->_timeLeft > waited, k.waits) << k.scale;
        EXPECT_EQ(walker->characterSound->isPaused(), k.voicePaused) << k.scale;
        time().timeScale = 1;
        GameSetting::_gameState = GameState::isPlaying;
        walker->DestroyCus();
        waiter->DestroyCus();
        frames(1);
    }
}

TEST_F(Customer, ServedDrinkAndFoodReactionsPlayTheirSounds) {
    PlayerController* c = arrived(0);
    // Rebuild it as template 3 (a burger and a drink); the order as built tells which slot held the drink.
    engine().destroy(c->objInitFood.get());
    c->Food_ID = 3;
    c->idFood = {0, 0, 0};
    c->ShowOrder();
    ASSERT_EQ(c->idFood[1], 8);
    // The entry is already 0 when OrderSussuce runs, so the reaction cannot be chosen from idFood.
    // It has to remember that slot 1 was built with code 8, the drink.
    c->idFood[1] = 0;
    c->OrderSussuce(1);
    step(0.55);
    EXPECT_EQ(clipOf(c), "Sound/Customer/drink");
    c->idFood[0] = 0;
    c->OrderSussuce(0);
    step(0.55);
    EXPECT_EQ(clipOf(c), "Sound/Customer/eat");
}

}  // namespace
