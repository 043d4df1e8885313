// Delayed and repeating calls by method name: timing, time scale, hiding, cancelling and destruction.
#include <gtest/gtest.h>

#include "engine/MethodTable.h"
#include "platform/Log.h"
#include "support/FrameJournal.h"
#include "support/Harness.h"

namespace {

using test::FrameJournal;
using test::Journal;

// Notes "<method>@<frame>" for every call it receives.
class Caller : public eng::Behaviour<Caller> {
public:
    explicit Caller(test::FrameJournalPtr j) : journal_(std::move(j)) {}

    bool call(std::string_view method, const eng::Arg& arg) override {
        static const eng::MethodTable<Caller> table{
            {"A", &Caller::A}, {"B", &Caller::B}, {"Chain", &Caller::Chain}, {"Stop", &Caller::Stop}};
        return table.call(*this, method, arg);
    }
    void A() { note("A"); }
    void B() { note("B"); }
    // Schedules A with no delay from inside a delayed call.
    void Chain() {
        // Noted before A is scheduled, so the journal shows which of the two came first.
        note("Chain");
        invoke("A", 0);
    }
    void Stop() {
        note("Stop");
        // Without a name this cancels what is pending for the whole component, including the
        // repeating call that is running at this moment.
        cancelInvoke();
    }

private:
    void note(const std::string& what) { journal_->note(what); }
    test::FrameJournalPtr journal_;
};

class Scheduler : public test::Harness {
protected:
    // The order of these members matters: they are initialised from top to bottom, and the caller
    // needs both the object and the journal.
    test::FrameJournalPtr journal = std::make_shared<FrameJournal>();
    eng::GameObject* object = make("Timer");
    Caller* caller = object->addComponent<Caller>(journal);
};

// One case is hidden before the first frame, and another is hidden and shown again, yet the three
// journals must be equal. Half a second is frame 30 and the 0.25 s interval adds 15 frames: 30,
// 45, 60. The step ends at frame 66, before the next call at 75.
TEST_F(Scheduler, CallsRunOnScaledTimeAndKeepRunningWhileHidden) {
    enum class Hide { No, Hidden, HiddenAndShownAgain };
    const struct {
        const char* label;
        Hide hide;
    } cases[] = {{"shown", Hide::No}, {"hidden", Hide::Hidden}, {"hidden and shown again", Hide::HiddenAndShownAgain}};
    std::vector<std::pair<Caller*, test::FrameJournalPtr>> callers;
    for (const auto& c : cases) {
        auto j = std::make_shared<FrameJournal>();
        eng::GameObject* o = make(c.label);
        Caller* k = o->addComponent<Caller>(j);
        k->invoke("A", 0.5f);
        k->invokeRepeating("B", 0.5f, 0.25f);
        if (c.hide != Hide::No) o->setActive(false);
        if (c.hide == Hide::HiddenAndShownAgain) o->setActive(true);
        // The callers are kept in the order of the cases, so one index serves both lists below.
        callers.emplace_back(k, j);
    }
    step(1.1);
    for (std::size_t i = 0; i < callers.size(); ++i) {
        SCOPED_TRACE(cases[i].label);
        EXPECT_EQ(callers[i].second->lines, (Journal{"A@30", "B@30", "B@45", "B@60"}));
        EXPECT_FALSE(callers[i].first->isInvoking("A"));
        EXPECT_TRUE(callers[i].first->isInvoking("B"));
    }
}

// Scaled time reaches 0.25 s, stands still for two real seconds, goes on to 0.45 s with nothing
// due, and passes 0.5 s in the last step.
TEST_F(Scheduler, PausedCallsWaitForScaledTimeToReachThem) {
    caller->invoke("A", 0.5f);
    step(0.25);
    time().timeScale = 0;
    step(2.0);
    EXPECT_TRUE(journal->lines.empty());
    time().timeScale = 1;
    step(0.2);
    EXPECT_TRUE(journal->lines.empty());
    step(0.1);
    EXPECT_EQ(journal->lines.size(), 1u);
}

TEST_F(Scheduler, RepeatingCallsComeFirstAfterTheDelayThenEveryInterval) {
    caller->invokeRepeating("A", 0, 1.0f);
    caller->invokeRepeating("B", 0.5f, 0.2f);
    step(1.0);
    EXPECT_EQ(journal->lines, (Journal{"A@1", "B@30", "B@42", "B@54", "A@60"}));
}

// Scheduling a name again adds a call and does not move the first one. After 18 frames the call of
// frame 12 is done and that of frame 24 is still waiting.
TEST_F(Scheduler, SeveralCallsOfOneNameArePendingSideBySide) {
    caller->invoke("A", 0.2f);
    caller->invoke("A", 0.4f);
    step(0.3);
    EXPECT_TRUE(caller->isInvoking("A")) << "the second is still pending";
    step(0.2);
    EXPECT_EQ(journal->lines, (Journal{"A@12", "A@24"}));
    EXPECT_FALSE(caller->isInvoking("A"));

    caller->invoke("A", 0.2f);
    caller->invoke("A", 0.4f);
    caller->cancelInvoke("A");
    EXPECT_FALSE(caller->isInvoking("A")) << "cancelling a name cancels every call of it";
}

TEST_F(Scheduler, CancelOneNameOrAllCallsOfOneComponentOnly) {
    auto otherJournal = std::make_shared<FrameJournal>();
    Caller* other = make("Other")->addComponent<Caller>(otherJournal);
    for (Caller* c : {caller, other}) {
        c->invoke("A", 0.5f);
        c->invokeRepeating("B", 0.5f, 0.5f);
    }
    // Cancelling by name leaves the component's other names alone, and both forms of cancelling
    // leave other components alone. B therefore still comes at 0.5 and 1.0 s for this caller,
    // while the other one receives nothing.
    caller->cancelInvoke("A");
    EXPECT_FALSE(caller->isInvoking("A"));
    EXPECT_TRUE(caller->isInvoking("B"));
    other->cancelInvoke();
    EXPECT_FALSE(other->isInvoking("A"));
    EXPECT_FALSE(other->isInvoking("B"));
    EXPECT_FALSE(caller->isInvoking("C")) << "a name never scheduled";
    step(1.1);
    EXPECT_EQ(journal->lines, (Journal{"B@30", "B@60"}));
    EXPECT_TRUE(otherJournal->lines.empty());
}

// The first Stop comes at 0.1 s, frame 6. It must not be queued again after it returns, and the A
// due at frame 30 goes with it.
TEST_F(Scheduler, ARepeatingCallCanCancelItselfFromInsideTheCall) {
    caller->invokeRepeating("Stop", 0.1f, 0.1f);
    caller->invoke("A", 0.5f);
    step(1.0);
    EXPECT_EQ(journal->lines, (Journal{"Stop@6"}));
    EXPECT_FALSE(caller->isInvoking("Stop"));
}

// The time A is due has already been reached when it is scheduled, yet it waits for frame 31. If
// it ran at once, a method that reschedules itself with no delay would keep the frame from ending.
TEST_F(Scheduler, ACallWithNoDelayScheduledInsideADelayedCallRunsInTheNextFrame) {
    caller->invoke("Chain", 0.5f);
    step(0.6);
    EXPECT_EQ(journal->lines, (Journal{"Chain@30", "A@31"}));
}

TEST_F(Scheduler, CallsDieWithTheirObjectOrComponent) {
    auto objectJournal = std::make_shared<FrameJournal>(), componentJournal = std::make_shared<FrameJournal>();
    eng::GameObject* doomed = make("Doomed");
    Caller* withObject = doomed->addComponent<Caller>(objectJournal);
    // Here the component alone is destroyed and its object stays, while the other caller goes
    // together with its object.
    Caller* alone = make("Kept")->addComponent<Caller>(componentJournal);
    for (Caller* c : {withObject, alone}) {
        c->invoke("A", 0.5f);
        c->invokeRepeating("B", 0.2f, 0.2f);
    }
    // Eighteen frames: B has come once, at frame 12. Its next call at 24 and A at 30 are still
    // pending when the owners are destroyed.
    step(0.3);
    engine().destroy(doomed);
    engine().destroy(alone);
    step(1.0);
    EXPECT_EQ(objectJournal->lines, (Journal{"B@12"}));
    EXPECT_EQ(componentJournal->lines, (Journal{"B@12"}));
    EXPECT_EQ(engine().scheduler().pendingCount(), 0u) << "nothing of theirs is left pending";
}

TEST_F(Scheduler, ACallToAMethodTheComponentLacksIsLoggedAndTheOthersStillRun) {
    plat::Log::startCapture();
    // Due at the same moment as A and scheduled before it, so a failure that stopped the run of
    // due calls would also lose A.
    caller->invoke("Missing", 0.1f);
    caller->invoke("A", 0.1f);
    step(0.2);
    EXPECT_EQ(journal->lines, (Journal{"A@6"}));
    EXPECT_TRUE(plat::Log::contains("'Missing'")) << "not dropped silently";
    plat::Log::stopCapture();
}

}  // namespace
