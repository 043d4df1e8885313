// Animator parameters, trigger lifetime and the sprite table the renderer reads.
#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "support/Harness.h"

namespace {

using eng::Animator;
using Cond = Animator::Condition;

// Fires a trigger of the animator after it on the object each time the object is shown.
struct Opener : eng::Behaviour<Opener> {
    Animator* animator = nullptr;
    void onEnable() override {
        // animator is null until the test assigns it, and the object may be shown before that,
        // hence the check.
        if (animator) animator->setTrigger("isState5");
    }
};

class AnimatorTest : public test::Harness {
protected:
    // A customer-like table: walking, numbered states, a one-off trigger pose and an idle default.
    Animator* customer() {
        Animator* a = make("Customer")->addComponent<Animator>();
        // The order is the priority. The trigger pose stands first so that it covers walking, and
        // "cus/angry" stands before "cus/state1" because both hold when State1 is on and Patience
        // is below 0.5. The 0.5 of the first rule is how long its sprite is held.
        a->rules = {
            {{Cond::trigger("isState5")}, "cus/state5", 0.5f},
            {{Cond::isTrue("Move")}, "cus/walk"},
            {{Cond::isTrue("State1"), Cond::less("Patience", 0.5)}, "cus/angry"},
            {{Cond::isTrue("State1")}, "cus/state1"},
            {{Cond::equals("Mood", 2)}, "cus/happy"},
        };
        a->defaultSprite = "cus/idle";
        return a;
    }
};

TEST_F(AnimatorTest, TheFirstRuleThatHoldsGivesTheSprite) {
    struct Case {
        bool move, state1;
        float patience;
        int mood;
        const char* sprite;
    };
    // In the second row walk, angry, state1 and happy all hold, and walk wins as the earliest. A
    // Patience of exactly 0.5 is not less than 0.5, so that row shows "cus/state1".
    const Case cases[] = {
        {false, false, 1, 0, "cus/idle"},  {true, true, 0, 2, "cus/walk"},  {false, true, 0.2f, 0, "cus/angry"},
        {false, true, 0.5f, 0, "cus/state1"}, {false, false, 1, 2, "cus/happy"}, {false, false, 1, 3, "cus/idle"},
    };
    // One animator serves all cases, so each case sets all four parameters and nothing carries
    // over.
    Animator* a = customer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        a->setBool("Move", c.move);
        a->setBool("State1", c.state1);
        a->setFloat("Patience", c.patience);
        a->setInteger("Mood", c.mood);
        EXPECT_EQ(a->currentSprite(), c.sprite) << "a parameter shows at once, without waiting for a frame";
    }
    // A parameter that was never set reads as false or 0 and is no error.
    EXPECT_FALSE(a->getBool("Unknown"));
    EXPECT_EQ(a->getInteger("Unknown"), 0);
    EXPECT_EQ(a->getInteger("Mood"), 3);
}

TEST_F(AnimatorTest, ATriggerFiresOnceAndHoldsItsSpriteOverEverythingElse) {
    Animator* a = customer();
    a->setBool("Move", true);
    frames(1);
    a->setTrigger("isState5");
    EXPECT_TRUE(a->isTriggerSet("isState5"));
    EXPECT_EQ(a->currentSprite(), "cus/walk") << "the table reads triggers in the animator's frame";
    frames(1);
    EXPECT_FALSE(a->isTriggerSet("isState5")) << "consumed by the table";
    EXPECT_EQ(a->currentSprite(), "cus/state5");
    // 0.4 seconds are within the hold of 0.5; the 0.2 that follow bring it past the end.
    step(0.4);
    EXPECT_EQ(a->currentSprite(), "cus/state5");
    step(0.2);
    EXPECT_EQ(a->currentSprite(), "cus/walk") << "the hold is over and it does not fire again";

    // The hold runs on game time.
    a->setTrigger("isState5");
    frames(1);
    // At time scale 0 a whole second uses up none of the hold. Once the scale is back at 1, the
    // 0.6 seconds below end it.
    time().timeScale = 0;
    step(1.0);
    EXPECT_EQ(a->currentSprite(), "cus/state5");
    time().timeScale = 1;
    step(0.6);
    EXPECT_EQ(a->currentSprite(), "cus/walk");
}

TEST_F(AnimatorTest, UnreadTriggersLastOneFrameAndAnOffOrHiddenAnimatorTakesNone) {
    Animator* a = customer();
    frames(1);
    a->setTrigger("Open");  // no rule reads it
    frames(1);
    EXPECT_FALSE(a->isTriggerSet("Open"));

    a->setTrigger("isState5");
    // Taken back before the animator's frame, the trigger is never seen by the table.
    a->resetTrigger("isState5");
    frames(1);
    EXPECT_EQ(a->currentSprite(), "cus/idle");

    a->setEnabled(false);
    EXPECT_EQ(a->currentSprite(), "") << "the image shows its own sprite";
    // A trigger sent to a disabled animator is dropped and not stored, so enabling it again shows
    // the idle sprite.
    a->setTrigger("isState5");
    EXPECT_FALSE(a->isTriggerSet("isState5"));
    a->setEnabled(true);
    frames(1);
    EXPECT_EQ(a->currentSprite(), "cus/idle");

    a->setTrigger("isState5");
    // No frame runs between hiding and showing, so it is the hiding itself that clears the
    // trigger.
    a->gameObject()->setActive(false);
    a->gameObject()->setActive(true);
    frames(1);
    EXPECT_EQ(a->currentSprite(), "cus/idle") << "hiding drops a pending trigger";
}

TEST_F(AnimatorTest, ATriggerSetByAnEarlierComponentAsTheObjectIsShownIsKept) {
    eng::GameObject* o = make("Plate");
    // Must be added before the Animator: components hear of being shown in that order, and the
    // trigger has to survive the animator's own enabling.
    Opener* opener = o->addComponent<Opener>();
    Animator* a = o->addComponent<Animator>();
    // There is no default sprite and no other rule, so "plate/open" can only come from the
    // trigger.
    a->rules = {{{Cond::trigger("isState5")}, "plate/open", 0.5f}};
    opener->animator = a;
    frames(1);
    o->setActive(false);
    o->setActive(true);  // the opener hears of it before the animator does
    frames(1);
    EXPECT_EQ(a->currentSprite(), "plate/open");
}

}  // namespace
