// Tweens: every property kind, delay and start value, clocks, speed, completion, hidden and destroyed targets.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/Graphic.h"
#include "engine/MethodTable.h"
#include "engine/Tween.h"
#include "support/Harness.h"

namespace {

using eng::Tween;
using eng::TweenHandle;
using eng::Vec3;

// A concrete graphic for the colour and alpha tweens to write to; the tests read its colour back
// directly.
struct Image : eng::Behaviour<Image, eng::Graphic> {};

// Counts the completions it is called for by name.
struct Listener : eng::Behaviour<Listener> {
    int done = 0;
    // The table is static, so it is built on the first call and shared by all listeners. Both
    // delayed calls and completions by name arrive here as "moveUp" and end up in the counter.
    bool call(std::string_view method, const eng::Arg& arg) override {
        static const eng::MethodTable<Listener> table{{"moveUp", &Listener::moveUp}};
        return table.call(*this, method, arg);
    }
    void moveUp() { ++done; }
};

// Compares with a tolerance of a thousandth, since a half-way value is reached over many frames of
// float time and need not be exact. The label tells which moment of a test failed.
void expectNear(Vec3 actual, Vec3 expected, const char* when) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << when;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << when;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << when;
}

// Tests on this fixture advance time with step or frames and then look at the objects. A frame is
// a sixtieth of a second, so step(0.5) is about thirty updates.
class Tweens : public test::Harness {
protected:
    // An object at local (1, 2, 3) turned 10 degrees, under a parent at (10, 0, 0) turned 90 degrees and scaled 2,
    // so that its world position (6, 2, 6) differs from its local one.
    eng::GameObject* placed(const std::string& name) {
        // The world position follows from scale, then turn, then shift: (1, 2, 3) doubled is (2,
        // 4, 6), turned 90 degrees about z it is (-4, 2, 6), and moved by the parent's 10 it is
        // (6, 2, 6).
        eng::GameObject* parent = make(name + " parent");
        parent->transform().localPosition = {10, 0, 0};
        parent->transform().localEulerAngles.z = 90;
        parent->transform().localScale = {2, 2, 2};
        eng::GameObject* o = parent->createChild(name);
        o->transform().localPosition = {1, 2, 3};
        // The local angle differs from the angle seen in the world, 100 degrees, so a rotation
        // tween that read the wrong one would miss its half-way value.
        o->transform().localEulerAngles.z = 10;
        // Red, green and blue all differ, so a tween that mixes up channels or touches one it
        // should keep is noticed.
        o->addComponent<Image>()->color = {0.2f, 0.4f, 0.6f, 1};
        return o;
    }
    static eng::Color colorOf(eng::GameObject* o) { return o->getComponent<Image>()->color; }
};

// Each case gets its own object, and all of them start before time moves, so the kinds are also
// checked running next to each other. Every tween lasts one second and is read at the middle and
// just past the end.
TEST_F(Tweens, EveryPropertyKindGoesHalfWayAndThenAllTheWay) {
    // Neither the half-way value 5 nor the end value 10, so a callback that was not called fails
    // the case.
    float value = -1;
    using Start = std::function<TweenHandle(eng::GameObject*)>;
    using Read = std::function<Vec3(eng::GameObject*)>;
    const Read world = [](eng::GameObject* o) { return o->transform().position(); };
    const Read local = [](eng::GameObject* o) { return o->transform().localPosition; };
    // Packs the single angle into a vector so that every case can share one comparison. The angle
    // is read as stored, beyond 360 degrees too: two turns from 10 pass 370 and end at 730.
    const Read angle = [](eng::GameObject* o) { return Vec3(o->transform().localEulerAngles.z, 0); };
    // The expected values follow from the start given by placed(). World x goes from 6 to 16 and
    // is 11 half-way; local x goes from 1 to 3 and is 2 half-way. The single-axis cases also list
    // the other two coordinates, which must not move.
    const struct {
        const char* label;
        Start start;
        Read read;
        Vec3 half, end;
    } cases[] = {
        {"world position", [](auto o) { return Tween::move(o, {16, 12, 0}, 1); }, world, {11, 7, 3}, {16, 12, 0}},
        {"world x", [](auto o) { return Tween::moveX(o, 16, 1); }, world, {11, 2, 6}, {16, 2, 6}},
        {"world y", [](auto o) { return Tween::moveY(o, 0, 1); }, world, {6, 1, 6}, {6, 0, 6}},
        {"world z", [](auto o) { return Tween::moveZ(o, 0, 1); }, world, {6, 2, 3}, {6, 2, 0}},
        {"local position", [](auto o) { return Tween::moveLocal(o, {3, 4, 5}, 1); }, local, {2, 3, 4}, {3, 4, 5}},
        {"local x", [](auto o) { return Tween::moveLocalX(o, 3, 1); }, local, {2, 2, 3}, {3, 2, 3}},
        {"local y", [](auto o) { return Tween::moveLocalY(o, 0, 1); }, local, {1, 1, 3}, {1, 0, 3}},
        {"local z", [](auto o) { return Tween::moveLocalZ(o, 5, 1); }, local, {1, 2, 4}, {1, 2, 5}},
        {"scale", [](auto o) { return Tween::scale(o, {3, 3, 3}, 1); },
         [](auto o) { return o->transform().localScale; }, {2, 2, 2}, {3, 3, 3}},
        {"rotation to an angle", [](auto o) { return Tween::rotateZ(o, 90, 1); }, angle, {50, 0, 0}, {90, 0, 0}},
        {"rotation by two turns", [](auto o) { return Tween::rotateBy(o, 720, 1); }, angle, {370, 0, 0}, {730, 0, 0}},
        {"colour", [](auto o) { return Tween::color(o, {0.2f, 0.0f, 1.0f, 0.0f}, 1); },
         [](auto o) { return Vec3(colorOf(o).g, colorOf(o).b, colorOf(o).a); }, {0.2f, 0.8f, 0.5f}, {0, 1, 0}},
        {"alpha keeps the colour", [](auto o) { return Tween::alpha(o, 0, 1); },
         [](auto o) { return Vec3(colorOf(o).a, colorOf(o).r, colorOf(o).b); }, {0.5f, 0.2f, 0.6f}, {0, 0.2f, 0.6f}},
        {"value with callback", [&](auto) { return Tween::value(0, 10, 1, [&](float v) { value = v; }); },
         [&](auto) { return Vec3(value, 0); }, {5, 0, 0}, {10, 0, 0}},
    };
    std::vector<eng::GameObject*> objects;
    std::vector<TweenHandle> handles;
    for (const auto& c : cases) {
        objects.push_back(placed(c.label));
        handles.push_back(c.start(objects.back()));
    }
    step(0.5);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].label);
        expectNear(cases[i].read(objects[i]), cases[i].half, "half-way");
        EXPECT_TRUE(handles[i].running());
    }
    // Goes 0.05 s past the one-second end, so rounding in the summed frame times can't leave a
    // tween one frame short. The end value must hold after the overrun.
    step(0.55);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].label);
        expectNear(cases[i].read(objects[i]), cases[i].end, "at the end");
        EXPECT_FALSE(handles[i].running());
    }
    // Finished tweens must leave the engine's list as well, not just stop running.
    EXPECT_EQ(engine().tweens().count(), 0u);
}

// The swing is measured from the start angle of 10, not from zero. A shake that forgot the start
// angle would settle on 0 and fail the last check.
TEST_F(Tweens, ShakeSwingsAboutTheStartAngleAndSettlesBackOnIt) {
    eng::GameObject* o = placed("Glass");
    Tween::shake(o, 30, 1);
    float widest = 0;
    // Sixty frames cover the one second of the shake, sampled every frame because the widest swing
    // falls at no fixed moment; the two frames after the loop carry it past its end.
    for (int i = 0; i < 60; ++i) {
        frames(1);
        widest = std::max(widest, std::fabs(o->transform().localEulerAngles.z - 10));
    }
    frames(2);
    // The swing must pass half the amplitude, so a shake that hardly moves fails, but it may not
    // exceed the 30 degrees asked for.
    EXPECT_GT(widest, 15.0f);
    EXPECT_LE(widest, 30.0f);
    EXPECT_FLOAT_EQ(o->transform().localEulerAngles.z, 10);
}

// Both tweens wait 0.5 s and then run 0.5 s. One has an explicit start value, the other must take
// whatever its object holds when the delay ends, not what it held at creation.
TEST_F(Tweens, StartValueIsReadOrJumpedToWhenTheTweenStartsAfterItsDelay) {
    eng::GameObject* jumps = make("Disk");
    eng::GameObject* reads = make("Row");
    jumps->transform().localPosition = {5, 0, 0};
    reads->transform().localPosition = {5, 0, 0};
    Tween::moveLocalX(jumps, 10, 0.5f).setDelay(0.5f).setFrom(-10);
    Tween::moveLocalY(reads, 10, 0.5f).setDelay(0.5f);
    step(0.25);
    reads->transform().localPosition.y = 6;  // moved during the delay
    // Time is now 0.45 s, still inside the delay.
    step(0.2);
    EXPECT_FLOAT_EQ(jumps->transform().localPosition.x, 5) << "no jump before the delay is over";
    // At 0.55 s the jumping tween is a tenth of the way from -10 to 10, about -8, which the
    // tolerance of 2.5 allows; without the jump it would be above 5.
    step(0.1);
    EXPECT_NEAR(jumps->transform().localPosition.x, -10, 2.5f) << "jumped to the start value";
    // At 0.75 s the reading tween is half-way from 6 to 10, so 8. Had it read its start at
    // creation, it would be half-way from 0, at 5.
    step(0.2);
    EXPECT_NEAR(reads->transform().localPosition.y, 8, 0.01f) << "half-way from the value at its start";
    step(0.3);
    expectNear(jumps->transform().localPosition, {10, 0, 0}, "jumping tween at the end");
    expectNear(reads->transform().localPosition, {5, 10, 0}, "reading tween at the end");
}

TEST_F(Tweens, AColourTweenJumpsToItsStartColourAfterItsDelay) {
    eng::GameObject* o = placed("Caption");
    Tween::color(o, {1, 1, 1, 1}, 1).setDelay(0.5f).setFrom(eng::Color{0, 0, 0, 0});
    step(0.45);
    EXPECT_FLOAT_EQ(colorOf(o).r, 0.2f) << "untouched during the delay";
    // One second in all: half the delay-free second has run. From the start colour red is 0.5;
    // from the old red of 0.2 it would be 0.6, outside the tolerance.
    step(0.55);
    EXPECT_NEAR(colorOf(o).r, 0.5f, 0.02f) << "half-way from the start colour, not from the old one";
    EXPECT_NEAR(colorOf(o).a, 0.5f, 0.02f);
    step(0.55);
    EXPECT_FLOAT_EQ(colorOf(o).g, 1);
}

// Pausing the game sets the time scale to zero, and popups must still animate then. The delay has
// to run on the real clock too, or the popup would never begin.
TEST_F(Tweens, RealTimeTweensRunAtTimeScaleZeroAndScaledOnesStandStill) {
    eng::GameObject* popup = make("Popup");
    eng::GameObject* level = make("Level");
    int completed = 0;
    Tween::scale(popup, {0, 0, 0}, 1).setRealTime().setDelay(0.2f).setOnComplete([&] { ++completed; });
    Tween::scale(level, {0, 0, 0}, 1).setOnComplete([&] { ++completed; });
    time().timeScale = 0;
    // 0.2 s of delay and 0.5 s of the one-second tween, so the popup is at half scale.
    step(0.7);
    expectNear(popup->transform().localScale, {0.5f, 0.5f, 0.5f}, "real time, paused");
    expectNear(level->transform().localScale, {1, 1, 1}, "scaled, paused");
    // Reaches 1.25 s of real time, past the popup's end at 1.2 s. The single completion is the
    // popup's, as the level's tween has not advanced.
    step(0.55);
    EXPECT_EQ(completed, 1);
    time().timeScale = 1;
    // The level's tween continues from where it stood, with none of the paused time caught up:
    // half a second gives half scale.
    step(0.5);
    expectNear(level->transform().localScale, {0.5f, 0.5f, 0.5f}, "scaled, running again");
}

// The duration of 99 is a placeholder that the speed must replace with distance divided by speed:
// 5 units at 5 per second take 1 s, and 90 degrees at 45 per second take 2 s.
TEST_F(Tweens, SpeedSetsTheDurationFromTheDistance) {
    const struct {
        const char* label;
        std::function<TweenHandle(eng::GameObject*)> start;
        double seconds;
    } cases[] = {
        {"local move along 3-4-5", [](auto o) { return Tween::moveLocal(o, {3, 4, 0}, 99).setSpeed(5); }, 1.0},
        {"one axis", [](auto o) { return Tween::moveLocalY(o, -2, 99).setSpeed(4); }, 0.5},
        {"rotation", [](auto o) { return Tween::rotateZ(o, 90, 99).setSpeed(45); }, 2.0},
        {"alpha", [](auto o) { return Tween::alpha(o, 0, 99).setSpeed(2); }, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        eng::GameObject* o = make(c.label);
        // Only the alpha case needs the graphic; the others ignore it.
        o->addComponent<Image>();
        TweenHandle h = c.start(o);
        // Brackets the expected end by 0.05 s on either side, so a duration that is too short
        // fails here and one that is too long fails after the next step.
        step(c.seconds - 0.05);
        EXPECT_TRUE(h.running());
        step(0.1);
        EXPECT_FALSE(h.running());
    }
}

TEST_F(Tweens, CompletionByCallbackOrByMethodNameComesOnceAtTheEnd) {
    eng::GameObject* label = make("Label");
    Listener* listener = make("Emoji")->addComponent<Listener>();
    int callbacks = 0;
    Tween::moveLocalY(label, 300, 0.5f).setOnComplete([&] { ++callbacks; });
    // An elastic ease overshoots its target before it settles, so completion has to depend on
    // elapsed time and not on the value reaching its end.
    Tween::scale(label, {0.9f, 0.9f, 1}, 0.5f).setEase(eng::Ease::OutElastic).setOnComplete(listener, "moveUp");
    step(0.45);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(listener->done, 0);
    // Runs far beyond the end, so a completion that repeated would be counted.
    step(1.0);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(listener->done, 1);
}

// Code that pairs a tween with a delayed call of equal length relies on both landing in one frame,
// so rounding in the two clocks must agree.
TEST_F(Tweens, AOneSecondTweenEndsInTheSameFrameAsAOneSecondDelayedCall) {
    Listener* listener = make("Emoji")->addComponent<Listener>();
    std::int64_t tweenFrame = 0, callFrame = 0;
    // The empty update callback is allowed; only the completion matters here.
    Tween::value(0, 1, 1.0f, {}).setOnComplete([&] { tweenFrame = time().frameCount; });
    listener->invoke("moveUp", 1.0f);
    for (int i = 0; i < 70; ++i) {
        frames(1);
        // The check for zero keeps the first frame in which the call was seen. Ten spare frames in
        // the loop let a late call show up as a wrong number instead of as none.
        if (listener->done == 1 && callFrame == 0) callFrame = time().frameCount;
    }
    EXPECT_EQ(callFrame, 60);
    EXPECT_EQ(tweenFrame, 60);
}

TEST_F(Tweens, ATweenStartedFromACompletionFollowsOnFromTheEndValue) {
    eng::GameObject* star = make("Star");
    std::vector<float> steps;
    bool second = false;
    Tween::scale(star, {1.5f, 1.5f, 1.5f}, 0.3f).setOnComplete([&] {
        // Runs after the first tween has written 1.5, so the second reads 1.5 as its start. The
        // update callback sees the scale already written for that step.
        Tween::scale(star, {1, 1, 1}, 0.5f).setOnUpdate([&](float) { steps.push_back(star->transform().localScale.x); })
            .setOnComplete([&] { second = true; });
    });
    step(0.35);
    // Must stop the test when nothing was recorded, as front() on an empty vector is undefined.
    ASSERT_FALSE(steps.empty());
    EXPECT_LT(steps.front(), 1.5f);
    // One frame of the way from 1.5 to 1 in 0.5 s is about 0.017, so the first step is near 1.483.
    // A start from the original scale would give 1.
    EXPECT_GT(steps.front(), 1.45f) << "starts from where the first one ended";
    step(0.5);
    EXPECT_TRUE(second);
    EXPECT_FLOAT_EQ(star->transform().localScale.x, 1);
}

TEST_F(Tweens, TweensRunOnHiddenObjects) {
    eng::GameObject* o = placed("Coin");
    // Hidden both by itself and through its parent, and before the tween starts, so neither kind
    // of hiding may hold it back.
    o->setActive(false);
    o->parent()->setActive(false);
    bool done = false;
    Tween::moveLocalX(o, 3, 0.5f).setOnComplete([&] { done = true; });
    step(0.6);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(o->transform().localPosition.x, 3);
}

// Two tweens end because their target goes, the third because the object its value is tied to
// goes. Completions are dropped in both forms, callback and method name.
TEST_F(Tweens, ATweenWhoseObjectIsDestroyedEndsWithoutCompletion) {
    eng::GameObject* combo = make("Combo");
    eng::GameObject* owner = make("Owner");
    Listener* listener = make("Listener")->addComponent<Listener>();
    int callbacks = 0, updates = 0;
    TweenHandle a = Tween::scale(combo, {0, 0, 0}, 5).setOnComplete([&] { ++callbacks; });
    TweenHandle b = Tween::moveLocalY(combo, 400, 5).setOnComplete(listener, "moveUp");
    TweenHandle c = Tween::value(owner, 0, 1, 5, [&](float) { ++updates; }).setOnComplete([&] { ++callbacks; });
    step(2.5);
    engine().destroy(combo);
    engine().destroy(owner);
    // Destruction takes effect at the end of a frame, so the count of updates is taken only after
    // it; a last update in that frame is allowed.
    frames(1);
    int updatesAtDestruction = updates;
    // Longer than the 2.5 s the tweens had left, so any that survived would have completed by now.
    step(5);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(listener->done, 0);
    EXPECT_EQ(updates, updatesAtDestruction);
    EXPECT_FALSE(a.running() || b.running() || c.running());
    EXPECT_EQ(engine().tweens().count(), 0u);
}

// Starts tweens on another object from its hooks and callbacks, as a controller does with the things it moves.
struct Starter : eng::Behaviour<Starter> {
    // Set by the test after the component is added. It has to be in place before "Go" arrives, as
    // an empty function would throw when called.
    std::function<void(Starter&)> go;
    bool call(std::string_view method, const eng::Arg&) override {
        if (method != "Go") return false;
        go(*this);
        return true;
    }

protected:
    // The delayed call makes the test's code run inside the starter's own call, which is the
    // situation under test, and leaves the test time to set that code.
    void start() override { invoke("Go", 0.1f); }
};

// The rule checked: a tween that changes a living object goes on to its end, callbacks go with the
// component they belong to, and a bare value, which changes nothing by itself, ends with its
// starter.
TEST_F(Tweens, WhenItsStarterIsGoneATweenOfALivingObjectRunsOnWithoutTheStartersCallbacks) {
    // What a tween started by a controller does once the controller is destroyed half-way.
    struct Seen {
        int steps = 0;        // steps of the starter's callbacks
        int completions = 0;  // completions of any kind
        Listener* other = nullptr;  // a living component of another object
    };
    // RunsOn means the target must reach x = 100, Frozen that its x stays where it was when the
    // controller went.
    enum class End { RunsOn, Frozen };
    const struct {
        const char* label;
        std::function<void(eng::GameObject* target, Starter& starter, Seen& seen)> start;
        End end;
        int completions;
    } cases[] = {
        {"a move of another object: runs to its end, its steps and completion dropped",
         [](eng::GameObject* o, Starter&, Seen& seen) {
             // No component is named here, yet the callbacks must be dropped with the starter from
             // whose call they were set. They capture by reference, so a late call could reach
             // into something already gone.
             Tween::moveLocalX(o, 100, 1).setOnUpdate([&](float) { ++seen.steps; }).setOnComplete([&] {
                 ++seen.completions;
             });
         },
         End::RunsOn, 0},
        {"a completion by name on the starter: dropped",
         [](eng::GameObject* o, Starter& starter, Seen&) { Tween::moveLocalX(o, 100, 1).setOnComplete(&starter, "Go"); },
         End::RunsOn, 0},
        {"a completion by name on a living component: runs",
         [](eng::GameObject* o, Starter&, Seen& seen) { Tween::moveLocalX(o, 100, 1).setOnComplete(seen.other, "moveUp"); },
         End::RunsOn, 1},
        {"a completion handed over with a living component: runs",
         [](eng::GameObject* o, Starter&, Seen& seen) {
             // Naming a component ties the callback to that one in place of the starter, so it
             // still runs after the starter is gone.
             Tween::moveLocalX(o, 100, 1).setOnComplete(seen.other, [&] { ++seen.completions; });
         },
         End::RunsOn, 1},
        {"a completion handed over with the starter: dropped",
         [](eng::GameObject* o, Starter& starter, Seen& seen) {
             Tween::moveLocalX(o, 100, 1).setOnComplete(&starter, [&] { ++seen.completions; });
         },
         End::RunsOn, 0},
        {"a delayed move still waiting: runs",
         [](eng::GameObject* o, Starter&, Seen&) { Tween::moveLocalX(o, 100, 0.5f).setDelay(0.7f); }, End::RunsOn, 0},
        {"one started by a completion: runs",
         [](eng::GameObject* o, Starter&, Seen& seen) {
             // The target pointer is captured by value because the parameter is gone by the time
             // this runs; `seen` refers to the test's own object, which outlives the tween.
             Tween::moveLocalX(o, 1, 0.1f).setOnComplete([o, &seen] {
                 Tween::moveLocalX(o, 100, 1).setOnUpdate([&](float) { ++seen.steps; });
             });
         },
         End::RunsOn, 0},
        {"a plain value: ends with it",
         [](eng::GameObject*, Starter&, Seen& seen) {
             // Without a target there is nothing to carry on for, so both the steps and the
             // completion stop.
             Tween::value(0, 1, 1, [&](float) { ++seen.steps; }).setOnComplete([&] { ++seen.completions; });
         },
         End::Frozen, 0},
        {"a value tied to a living object: ends with it",
         [](eng::GameObject* o, Starter&, Seen& seen) { Tween::value(o, 0, 1, 1, [&](float) { ++seen.steps; }); },
         End::Frozen, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        eng::GameObject* target = make("Customer");
        eng::GameObject* controller = make("Controller");
        Seen seen;
        seen.other = make("Listener")->addComponent<Listener>();
        auto* starter = controller->addComponent<Starter>();
        bool started = false;
        starter->go = [&](Starter& s) {
            // "Go" may be called again, as by a completion naming the starter; only the first call
            // starts the case's tween.
            if (!std::exchange(started, true)) c.start(target, s, seen);
        };
        // "Go" comes at 0.1 s, so a one-second move is about 0.4 s under way, and the move delayed
        // by 0.7 s is still waiting, when the controller is destroyed.
        step(0.5);
        engine().destroy(controller);
        frames(1);
        // Taken after the frame that carries out the destruction, so that steps made before it
        // don't count against the case.
        const int stepsAtDestruction = seen.steps;
        const float x = target->transform().localPosition.x;
        step(2);
        EXPECT_EQ(seen.steps, stepsAtDestruction) << "no step on a dead component";
        // Adds callbacks and calls by name, so one expected number serves both forms of
        // completion.
        EXPECT_EQ(seen.completions + seen.other->done, c.completions);
        if (c.end == End::RunsOn) EXPECT_FLOAT_EQ(target->transform().localPosition.x, 100);
        else EXPECT_EQ(target->transform().localPosition.x, x);
        // Also makes sure that no tween still holds a reference to this round's `seen` when the
        // next round begins.
        EXPECT_EQ(engine().tweens().count(), 0u);
        engine().destroy(target);
        engine().destroy(seen.other->gameObject());
        frames(1);
    }
}

TEST_F(Tweens, APopOfAnotherObjectShrinksBackAfterTheStarterRemovedItself) {
    // A flying coin pops the bar and removes itself before the bar has shrunk back.
    eng::GameObject* bar = make("Topbar");
    eng::GameObject* coin = make("Coin");
    // Times run from "Go" at 0.1 s: the bar grows until 0.4 s, starts shrinking at 0.6 s and is
    // back at 0.9 s. The coin goes at 0.3 s, while the growth and the shake are running and the
    // shrink is still waiting.
    coin->addComponent<Starter>()->go = [&](Starter& s) {
        Tween::scale(bar, {1.5f, 1.5f, 1.5f}, 0.3f);
        Tween::scale(bar, Vec3::one(), 0.3f).setDelay(0.5f);
        Tween::shake(bar, 20, 0.6f);
        engine().destroy(s.gameObject(), 0.2f);
    };
    step(0.5);
    EXPECT_GT(bar->transform().localScale.x, 1.2f);
    step(1);
    expectNear(bar->transform().localScale, Vec3::one(), "shrunk back");
    EXPECT_FLOAT_EQ(bar->transform().localEulerAngles.z, 0) << "settled";
}

// The owner only limits the tween's life. The popup must stay at x = 0 while the coin moves, and
// its destruction ends the coin's move half-way.
TEST_F(Tweens, AnOwnerObjectEndsAMoveWithoutBecomingItsTarget) {
    eng::GameObject* coin = make("Coin");
    eng::GameObject* popup = make("Popup");
    TweenHandle h = Tween::moveLocalX(coin, 10, 1).setOwner(popup);
    step(0.5);
    EXPECT_NEAR(coin->transform().localPosition.x, 5, 1e-3f);
    EXPECT_EQ(popup->transform().localPosition.x, 0);
    engine().destroy(popup);
    frames(1);
    EXPECT_FALSE(h.running());
}

TEST_F(Tweens, ACompletionWhoseComponentIsGoneIsSkipped) {
    eng::GameObject* o = make("Mover");
    eng::GameObject* gone = make("Gone");
    Tween::moveLocalX(o, 1, 0.5f).setOnComplete(gone->addComponent<Listener>(), "moveUp");
    // A callback tied to a component of another object: skipped once that component is destroyed, run while
    // it lives.
    Listener* doomed = make("Doomed")->addComponent<Listener>();
    Listener* kept = make("Kept")->addComponent<Listener>();
    // The lambda holds a bare pointer, so it must not be called once the component is destroyed;
    // handing over the component as well is what lets the tween skip it.
    Tween::moveLocalY(o, 1, 0.5f).setOnComplete(doomed, [doomed] { doomed->moveUp(); });
    Tween::moveLocalZ(o, 1, 0.5f).setOnComplete(kept, [kept] { kept->moveUp(); });
    // The receivers are destroyed before time moves, yet x and y still reach 1, since the moves
    // depend on the mover alone.
    engine().destroy(gone);
    engine().destroy(doomed->gameObject());
    step(0.6);
    EXPECT_FLOAT_EQ(o->transform().localPosition.x, 1);
    EXPECT_FLOAT_EQ(o->transform().localPosition.y, 1);
    EXPECT_EQ(kept->done, 1);
}

// Starting a second tween on a property does not cancel the first; both keep writing, and the one
// started later writes last in each frame.
TEST_F(Tweens, OnePropertyTakesTheLastTweenWrittenOthersRunSideBySide) {
    eng::GameObject* o = placed("Plate");
    Tween::moveLocalX(o, 11, 1);
    Tween::moveLocalX(o, -9, 1);
    Tween::scale(o, {3, 3, 3}, 1);
    Tween::alpha(o, 0, 1);
    // The first tween takes x from 1 to about 1.17 in its first frame, so the second runs from
    // there to -9 and is near -3.92 half-way, within the 0.1 allowed around -4.
    step(0.5);
    // The later tween starts from what the earlier one wrote in that first frame, a sixtieth of the way.
    EXPECT_NEAR(o->transform().localPosition.x, -4, 0.1f);
    EXPECT_NEAR(o->transform().localScale.x, 2, 1e-3f);
    EXPECT_NEAR(colorOf(o).a, 0.5f, 1e-3f);
    step(0.55);
    EXPECT_FLOAT_EQ(o->transform().localPosition.x, -9) << "both end in one frame; the later one is written last";
}

}  // namespace
