// The order bubble: the patience bar's steps, its refills and the tick of a served slot.
#include <gtest/gtest.h>

#include "core/GameSetting.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Tween.h"
#include "hud/TutorialRes6.h"
#include "level/CountTimeOrder.h"
#include "level/CounterFixture.h"
#include "level/MenuOrder.h"
#include "level/PlayerController.h"

namespace {

// Follows one customer's patience bar through time. The fill falls from 1 to 0 over TIME_CUS, and
// on the way the sprite changes twice and the heart is lost; setting ResetTime asks for a refill,
// which the next frame carries out. Serving an item leads to the same refill after a delay. The
// tests read the bar through the customer's banner, and set TIME_CUS before the customer arrives
// because the bar takes its length from it.
class PatienceBar : public test::CounterFixture {
protected:
    static CountTimeOrder* bar(PlayerController* c) { return c->_OrderBanner->getComponent<CountTimeOrder>(); }
    static std::string sprite(PlayerController* c) { return bar(c)->img->sprite.path; }
    static float fill(PlayerController* c) { return bar(c)->img->fillAmount(); }
    static bool heart(PlayerController* c) { return bar(c)->heart->activeSelf(); }
};

TEST_F(PatienceBar, StepsDownOverTheCustomerTime) {
    GameSetting::isFinish = 3;  // a happy-customer goal: the heart shows
    GameSetting::TIME_CUS = 20;
    PlayerController* c = arrived(0);
    EXPECT_TRUE(c->isHeart);
    EXPECT_TRUE(heart(c));
    EXPECT_EQ(bar(c)->_TimeWait, 20.0f);
    struct Case {
        double at;
        const char* sprite;
        bool heart;
    };
    double now = 0;
    // With 20 seconds the half mark falls at 10 s, and the last step at 15 s, when a quarter is
    // left. Each mark is probed 0.1 s before and after.
    for (Case k : {Case{9.9, "barfull", true}, Case{10.1, "bar50", false}, Case{14.9, "bar50", false},
                   Case{15.1, "bar20", false}}) {
        // The case times count from the arrival, so each step covers just the difference, 0.2 s
        // from 9.9 to 10.1.
        step(k.at - now);
        now = k.at;
        EXPECT_EQ(sprite(c), k.sprite) << k.at;
        EXPECT_EQ(heart(c), k.heart) << k.at;
        EXPECT_EQ(c->isHeart, k.heart) << k.at;
    }
    // At 19.95 s the fill is 0.05 / 20 = 0.0025, still not empty, so the customer has to be there
    // until the next step passes 20 s.
    step(19.95 - now);
    EXPECT_LT(fill(c), 0.01f);
    EXPECT_FALSE(c->hideOrderBanner);
    step(0.1);
    EXPECT_TRUE(c->hideOrderBanner) << "the customer leaves as the bar runs out";
}

TEST_F(PatienceBar, ARefillBeforeTheHalfCheckKeepsTheHeartButItNeverComesBack) {
    GameSetting::isFinish = 10;
    GameSetting::TIME_CUS = 20;
    PlayerController* c = arrived(0);
    CountTimeOrder* b = bar(c);
    // Just below half, with the refill asked for in the same frame. The refill must be handled
    // before the half check, or the heart would be lost here.
    b->img->setFillAmount(0.499f);
    b->ResetTime = true;
    frames(1);
    EXPECT_TRUE(c->isHeart);
    EXPECT_EQ(sprite(c), "barfull");
    EXPECT_GT(fill(c), 0.99f);

    // No refill is pending this time, so the frame sees less than half and takes the heart.
    b->img->setFillAmount(0.3f);
    frames(1);
    EXPECT_FALSE(c->isHeart);
    b->ResetTime = true;
    frames(1);
    EXPECT_EQ(sprite(c), "barfull");
    EXPECT_FALSE(heart(c)) << "the heart does not come back with a refill";
    // Both step flags are cleared by the refill, so the bar can change its sprites again on the
    // next way down.
    EXPECT_FALSE(b->state50 || b->state20);
}

TEST_F(PatienceBar, ServedItemsRefillHalfASecondLater) {
    GameSetting::isFinish = 3;
    GameSetting::TIME_CUS = 20;
    struct Case {
        double servedAt;
        bool keepsHeart;
    };
    // The refill comes at about 9.5 s in the first case, before the half mark at 10 s, and at
    // about 11.5 s in the second, after it.
    for (Case k : {Case{9, true}, Case{11, false}}) {
        PlayerController* c = arrived(0);
        step(k.servedAt);
        // The code is cleared first, as for a served item, and then the success of slot 0 is
        // reported.
        c->idFood[0] = 0;
        c->OrderSussuce(0);
        // Still short of the half second, so the bar shows the old fill, about 0.53 or 0.43.
        step(0.45);
        EXPECT_LT(fill(c), 0.9f);
        step(0.1);
        EXPECT_GT(fill(c), 0.98f) << k.servedAt;
        EXPECT_EQ(c->isHeart, k.keepsHeart) << k.servedAt;
        EXPECT_EQ(sprite(c), "barfull");
        c->DestroyCus();
        frames(1);
    }
}

TEST_F(PatienceBar, StandsStillInTutorialsAndPausesButTakesRefills) {
    GameSetting::TIME_CUS = 20;
    PlayerController* c = arrived(0);
    step(5);
    const float before = fill(c);
    TutorialRes6::isTutorial = true;
    step(3);
    // Compared exactly, since a halted bar must not lose even one frame's worth.
    EXPECT_EQ(fill(c), before);
    bar(c)->ResetTime = true;
    frames(1);
    EXPECT_EQ(fill(c), 1.0f);
    TutorialRes6::isTutorial = false;
    time().timeScale = 0;
    step(3);
    EXPECT_EQ(fill(c), 1.0f);
    // Restores the running clock after the pause.
    time().timeScale = 1;
}

TEST_F(PatienceBar, ACustomerTimeOfZeroEmptiesTheBarWithoutDividing) {
    GameSetting::TIME_CUS = 0;
    PlayerController* c = spawn(0, 0.5f);
    CountTimeOrder* b = bar(c);
    c->_OrderBanner->setActive(true);
    b->_TimeWait = 0;
    frames(1);
    EXPECT_EQ(fill(c), 0.0f);
    EXPECT_FALSE(std::isnan(b->img->fillAmount()));
    // A negative time is treated like 0, and even a requested refill must not leave the bar
    // filled.
    b->_TimeWait = -4;
    b->ResetTime = true;
    frames(2);
    EXPECT_EQ(fill(c), 0.0f);
}

TEST_F(PatienceBar, TheTickPopsThenShrinksUnlessItsImageIsGone) {
    PlayerController* c = arrived(0);
    engine().destroy(c->objInitFood.get());
    // Template 10 fills three slots, so two can be ticked while one stays free for the destroyed
    // image.
    c->Food_ID = 10;
    c->ShowOrder();
    auto* menu = c->objInitFood->getComponent<MenuOrder>();
    ASSERT_EQ(menu->listFood.size(), 3u);
    menu->SetDone(0);
    menu->SetDone(2);
    eng::Image* ticked = menu->listFood[0].get();
    EXPECT_EQ(ticked->sprite.path, "Order/done_order");
    step(0.45);
    EXPECT_NEAR(ticked->gameObject()->transform().localScale.x, 1.2f, 0.01f);
    step(1.6);
    EXPECT_NEAR(ticked->gameObject()->transform().localScale.x, 0.0f, 0.01f);

    // The third slot's image is destroyed during its pop: nothing follows.
    menu->SetDone(1);
    eng::GameObject* gone = menu->listFood[1]->gameObject();
    // Within the pop, which is at full size at about 0.45 s, so the animation is still running
    // when its target goes.
    step(0.2);
    engine().destroy(gone);
    step(0.5);
    EXPECT_FALSE(menu->listFood[1]);
    // These calls have no expectation; they need to return without touching an image, be it
    // destroyed, past the three slots or in a menu that has no list.
    menu->SetDone(1);
    menu->SetDone(7);
    MenuOrder empty;
    empty.SetDone(0);
}

}  // namespace
