// Timed sequences (coroutines owned by a component): their waits, and how hiding and destruction end them.
#include <gtest/gtest.h>

#include <functional>

#include "engine/Sequence.h"
#include "platform/Log.h"
#include "support/FrameJournal.h"
#include "support/Harness.h"

namespace {

using test::FrameJournal;
using test::Journal;
using Wait = decltype(eng::nextFrame());

// Runs the sequences a test gives it; every step it takes goes into the journal as "<what>@<frame>".
class Runner : public eng::Behaviour<Runner> {
public:
    explicit Runner(test::FrameJournalPtr j) : journal_(std::move(j)) {}

    std::function<void(Runner&)> onStart;  // run in the first-run hook, inside frame 1

    // The label and the wait are taken by value, because a coroutine keeps its own copies across
    // the wait. A reference to a caller's temporary would dangle by the time "end" is noted.
    eng::Sequence waitOnce(std::string label, Wait wait) {
        note(label + " begin");
        co_await wait;
        note(label + " end");
    }
    // The second wait counts from the frame in which the first one ended. With 0.1 s started at
    // frame 0, "middle" comes at frame 6 and "end" at 12.
    eng::Sequence waitTwice(std::string label, double seconds) {
        note(label + " begin");
        co_await eng::waitSeconds(seconds);
        note(label + " middle");
        co_await eng::waitSeconds(seconds);
        note(label + " end");
    }
    // The flag is read through the pointer at each check, so a test can change it while the
    // sequence waits. It must outlive the wait.
    eng::Sequence waitFor(const bool* flag) {
        co_await eng::waitUntil([flag] { return *flag; });
        note("condition met");
    }
    // Hides its own object, at once or after a frame, then tries to go on.
    eng::Sequence hideSelf(bool afterAFrame) {
        // Without this wait the object is hidden inside the startSequence call itself, before the
        // sequence has been suspended even once.
        if (afterAFrame) co_await eng::nextFrame();
        gameObject()->setActive(false);
        // Hiding does not cut the running part short: the code goes on to its next wait, and there
        // the sequence ends.
        note("hidden");
        co_await eng::nextFrame();
        note("resumed after hiding");
    }
    // Starts a second sequence of this component whose first part hides the object.
    eng::Sequence startHider() {
        co_await eng::nextFrame();
        note("outer");
        // The object is hidden while this outer sequence is still in the middle of a part. That
        // part is finished, so "outer goes on" is expected, but its next wait does not come back.
        startSequence(hideSelf(false));
        note("outer goes on");
        co_await eng::nextFrame();
        note("outer resumed after hiding");
    }
    eng::Sequence destroySelf() {
        co_await eng::nextFrame();
        eng::Engine::get().destroyImmediate(gameObject());
        note("destroyed");
        co_await eng::nextFrame();
        note("resumed after destruction");
    }

    // Waits on a condition that hides or destroys its own object.
    eng::Sequence endSelfInCondition(bool destroy) {
        note("waits");
        co_await eng::waitUntil([this, destroy] {
            if (destroy) eng::Engine::get().destroyImmediate(gameObject());
            else gameObject()->setActive(false);
            // The condition counts as met although its owner has just been hidden or destroyed.
            // The sequence must nevertheless not resume.
            return true;
        });
        note("resumed after its condition");
    }

    void note(const std::string& what) { journal_->note(what); }

protected:
    void start() override {
        if (onStart) onStart(*this);
    }

private:
    test::FrameJournalPtr journal_;
};

class SequenceBase : public test::Harness {
protected:
    test::FrameJournalPtr journal = std::make_shared<FrameJournal>();
    eng::GameObject* object = make("Owner");
    Runner* runner = object->addComponent<Runner>(journal);
};

struct WaitCase {
    const char* label;
    // A plain function pointer, so the wait is made inside the test and not when the table is
    // built. Waits without a duration need a wrapper of this shape.
    Wait (*wait)(double);
    double seconds;
    float timeScale;
    int resumeFrame;  // -1: not within a second
};

// GoogleTest finds this function through the type's namespace and prints the label. Without it a
// failure would show the raw bytes of the case.
void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.label; }

class SequenceWaits : public SequenceBase, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(SequenceWaits, ResumeInTheExpectedFrame) {
    const WaitCase& c = GetParam();
    time().timeScale = c.timeScale;
    // Started from the first-run hook, the sequence begins in frame 1, so a wait of 0.5 s ends in
    // frame 31 and not 30.
    runner->onStart = [&](Runner& r) { r.startSequence(r.waitOnce("w", c.wait(c.seconds))); };
    step(1.0);
    Journal expected{"w begin@1"};
    // For a case of -1 the expected journal holds the begin line alone, so a wait that ends when
    // it should not is caught too.
    if (c.resumeFrame >= 0) expected.push_back("w end@" + std::to_string(c.resumeFrame));
    EXPECT_EQ(journal->lines, expected);
}

Wait frameWait(double) { return eng::nextFrame(); }

// A scaled wait of 0.5 s does not end at time scale 0, but one of zero seconds ends in frame 2
// even then, just like nextFrame. The labels become part of the test names, so they may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Sequence, SequenceWaits,
    ::testing::Values(WaitCase{"scaled", &eng::waitSeconds, 0.5, 1, 31},
                      WaitCase{"scaled_at_time_scale_0", &eng::waitSeconds, 0.5, 0, -1},
                      WaitCase{"real", &eng::waitRealSeconds, 0.5, 1, 31},
                      WaitCase{"real_at_time_scale_0", &eng::waitRealSeconds, 0.5, 0, 31},
                      WaitCase{"scaled_zero_is_next_frame", &eng::waitSeconds, 0, 1, 2},
                      WaitCase{"scaled_zero_at_time_scale_0", &eng::waitSeconds, 0, 0, 2},
                      WaitCase{"real_zero_is_next_frame", &eng::waitRealSeconds, 0, 1, 2},
                      WaitCase{"next_frame", &frameWait, 0, 1, 2}),
    [](const auto& info) { return std::string(info.param.label); });

using Sequence = SequenceBase;

// Started before the first frame, the sequence notes frame 0 and its 0.1 s end at frame 6.
TEST_F(Sequence, FirstPartRunsInsideTheStartCall) {
    runner->startSequence(runner->waitOnce("w", eng::waitSeconds(0.1)));
    EXPECT_EQ(journal->lines, (Journal{"w begin@0"}));
    step(0.2);
    EXPECT_EQ(journal->lines.back(), "w end@6");
}

// The flag is true from the start, yet the first check is in frame 2, one frame after the start.
// In the second half frames 3 to 7 find it false, and it is set before frame 8.
TEST_F(Sequence, WaitUntilChecksFromTheNextFrameOn) {
    bool flag = true;
    runner->onStart = [&](Runner& r) { r.startSequence(r.waitFor(&flag)); };
    frames(1);
    EXPECT_TRUE(journal->lines.empty()) << "not checked inside the start call";
    frames(1);
    EXPECT_EQ(journal->lines, (Journal{"condition met@2"}));

    journal->lines.clear();
    flag = false;
    runner->startSequence(runner->waitFor(&flag));
    frames(5);
    EXPECT_TRUE(journal->lines.empty());
    flag = true;
    frames(1);
    EXPECT_EQ(journal->lines, (Journal{"condition met@8"}));
}

// The waits of a end at frames 6 and 12, those of b at 9 and 18, and that of c at 15. One
// sequence's wait must not delay or replace another's.
TEST_F(Sequence, SeveralSequencesOfOneComponentRunSideBySide) {
    runner->startSequence(runner->waitTwice("a", 0.1));
    runner->startSequence(runner->waitTwice("b", 0.15));
    runner->startSequence(runner->waitOnce("c", eng::waitSeconds(0.25)));
    step(0.5);
    EXPECT_EQ(journal->lines, (Journal{"a begin@0", "b begin@0", "c begin@0", "a middle@6", "b middle@9", "a end@12",
                                 "c end@15", "b end@18"}));
}

TEST_F(Sequence, HidingTheObjectStopsItsSequencesForGood) {
    runner->startSequence(runner->waitTwice("a", 0.2));
    runner->startSequence(runner->waitOnce("b", eng::waitRealSeconds(0.2)));
    step(0.1);
    // Hidden and shown with no frame between, so the sequences have to be stopped by the hiding
    // itself. A check made in the next frame would find the object active and let them go on.
    object->setActive(false);
    object->setActive(true);
    step(1.0);
    EXPECT_EQ(journal->lines, (Journal{"a begin@0", "b begin@0"})) << "not resumed after showing again";

    journal->lines.clear();
    runner->startSequence(runner->waitOnce("new", eng::waitSeconds(0.1)));
    step(0.2);
    // Six frames and then sixty have passed, so the new sequence begins at frame 66 and ends 0.1 s
    // later, at 72.
    EXPECT_EQ(journal->lines, (Journal{"new begin@66", "new end@72"})) << "a new one runs after the re-show";
}

TEST_F(Sequence, HidingAParentStopsTheSequencesBelowIt) {
    eng::GameObject* parent = make("Parent");
    object->setParent(parent);
    runner->startSequence(runner->waitOnce("w", eng::waitSeconds(0.1)));
    // The owner's own active flag is not touched here. It is hidden through its parent, and that
    // must end the sequence just the same.
    parent->setActive(false);
    parent->setActive(true);
    step(0.5);
    EXPECT_EQ(journal->lines, (Journal{"w begin@0"}));
}

TEST_F(Sequence, ASequenceCannotStartOnAHiddenObject) {
    plat::Log::startCapture();
    object->setActive(false);
    // Not even "w begin" is noted, which shows that calling the coroutine only creates it. Its
    // first part runs when startSequence accepts it.
    runner->startSequence(runner->waitOnce("w", eng::nextFrame()));
    object->setActive(true);
    step(0.2);
    EXPECT_TRUE(journal->lines.empty());
    EXPECT_TRUE(plat::Log::contains("cannot start"));
    plat::Log::stopCapture();
}

TEST_F(Sequence, DestroyingTheObjectOrTheComponentStopsItsSequences) {
    auto j = std::make_shared<FrameJournal>();
    eng::GameObject* doomed = make("Doomed");
    Runner* withObject = doomed->addComponent<Runner>(j);
    withObject->startSequence(withObject->waitOnce("object", eng::waitSeconds(0.2)));
    runner->startSequence(runner->waitOnce("component", eng::waitRealSeconds(0.2)));
    // Both waits need 0.2 s, so after 0.1 s they are still open when the object and the component
    // are destroyed.
    step(0.1);
    engine().destroy(doomed);
    engine().destroy(runner);
    step(0.5);
    EXPECT_EQ(j->lines, (Journal{"object begin@0"}));
    EXPECT_EQ(journal->lines, (Journal{"component begin@0"}));
    // The count shows that the ended sequences were removed, not just left silent.
    EXPECT_EQ(engine().sequences().count(), 0u);
}

TEST_F(Sequence, ASequenceThatEndsItsOwnObjectStopsSafely) {
    const struct {
        const char* label;
        std::function<eng::Sequence(Runner&)> make;
        Journal expected;
    } cases[] = {
        {"hides in its first part", [](Runner& r) { return r.hideSelf(false); }, {"hidden@0"}},
        {"hides after a frame", [](Runner& r) { return r.hideSelf(true); }, {"hidden@1"}},
        {"starts a sequence that hides", [](Runner& r) { return r.startHider(); },
         {"outer@1", "hidden@1", "outer goes on@1"}},
        {"destroys at once", [](Runner& r) { return r.destroySelf(); }, {"destroyed@1"}},
        {"hides in its condition", [](Runner& r) { return r.endSelfInCondition(false); }, {"waits@0"}},
        {"destroys at once in its condition", [](Runner& r) { return r.endSelfInCondition(true); }, {"waits@0"}},
    };
    // Some of the owners are destroyed on the way. The reference tells the loop below which ones
    // are left, and the shared journal outlives its runner.
    std::vector<std::pair<eng::Ref<eng::GameObject>, test::FrameJournalPtr>> owners;
    for (const auto& c : cases) {
        auto j = std::make_shared<FrameJournal>();
        eng::GameObject* o = make(c.label);
        Runner* r = o->addComponent<Runner>(j);
        r->startSequence(c.make(*r));
        owners.emplace_back(o, j);
    }
    // Enough frames for the latest of the cases to hide or destroy its object, and for a wrongly
    // kept sequence to resume.
    frames(3);
    for (auto& [o, j] : owners)
        if (o && !o->activeSelf()) o->setActive(true);
    // A sequence that had merely been paused by the hiding would go on in these frames and add a
    // line.
    frames(3);
    for (std::size_t i = 0; i < owners.size(); ++i) {
        SCOPED_TRACE(cases[i].label);
        EXPECT_EQ(owners[i].second->lines, cases[i].expected) << "nothing resumes, not even after showing again";
    }
    EXPECT_EQ(engine().sequences().count(), 0u);
}

}  // namespace
