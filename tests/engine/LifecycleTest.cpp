// Hook order for objects created, shown, hidden, instantiated, loaded with a scene and destroyed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "support/Harness.h"
#include "platform/SettingsStore.h"
#include "support/Recorder.h"

namespace {

using test::Journal;
using test::Recorder;

// Recorders write their hooks into one shared journal, and the tests compare it whole, so both the
// order and any extra hook count.
class Lifecycle : public test::Harness {
protected:
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();

    Recorder* attach(eng::GameObject* o, const std::string& label) {
        return o->addComponent<Recorder>(journal, label);
    }
    // Returns the entries since the last call and empties the journal, so each comparison covers
    // just the steps between two calls. Called without using the result, it throws away the
    // set-up's entries.
    Journal take() {
        Journal j = *journal;
        // Clears the same Journal instead of replacing it, since recorders were handed this one
        // when attached.
        journal->clear();
        return j;
    }
};

TEST_F(Lifecycle, CreatedObjectWakesAndActivatesAtOnceThenStartsBeforeFirstUpdate) {
    eng::GameObject* o = make("A");
    attach(o, "a");
    EXPECT_EQ(take(), (Journal{"a:awake", "a:enable"}));
    // Two frames but one update entry: a Recorder logs only its first update and counts them in
    // its updates field.
    frames(2);
    EXPECT_EQ(take(), (Journal{"a:start", "a:update"}));
}

TEST_F(Lifecycle, ShowingAShownObjectDoesNothingAndHideShowRunsDisableThenEnable) {
    eng::GameObject* o = make("A");
    attach(o, "a");
    frames(1);
    take();
    o->setActive(true);
    EXPECT_TRUE(take().empty());
    o->setActive(false);
    // The repeated hide must add no second disable entry.
    o->setActive(false);
    o->setActive(true);
    EXPECT_EQ(take(), (Journal{"a:disable", "a:enable"}));
    frames(1);
    EXPECT_TRUE(take().empty()) << "start runs once per component";
}

TEST_F(Lifecycle, ChildrenFollowTheirParentAndHiddenChildrenStayHidden) {
    eng::GameObject* p = make("P");
    eng::GameObject* shown = p->createChild("Shown");
    eng::GameObject* hidden = p->createChild("Hidden");
    hidden->setActive(false);
    p->setActive(false);
    // Attached while the parent is hidden, so awake is put off until the object is first shown in
    // the hierarchy, not skipped.
    attach(shown, "s");
    attach(hidden, "h");
    EXPECT_TRUE(take().empty()) << "nothing wakes under a hidden parent";
    p->setActive(true);
    EXPECT_EQ(take(), (Journal{"s:awake", "s:enable"}));
    // Its own flag is still off, so showing the parent does not reach it; awake waits for its own
    // setActive.
    EXPECT_FALSE(hidden->activeInHierarchy());
    hidden->setActive(true);
    EXPECT_EQ(take(), (Journal{"h:awake", "h:enable"}));
}

// Awake and enable have already run inside attach. The start still owed survives the hidden frames
// and runs after the second enable, without a second awake.
TEST_F(Lifecycle, ObjectHiddenBeforeItsFirstFrameStartsOnlyOnceShownAgain) {
    eng::GameObject* o = make("A");
    Recorder* r = attach(o, "a");
    o->setActive(false);
    frames(3);
    EXPECT_EQ(take(), (Journal{"a:awake", "a:enable", "a:disable"}));
    EXPECT_EQ(r->updates, 0);
    o->setActive(true);
    frames(1);
    EXPECT_EQ(take(), (Journal{"a:enable", "a:start", "a:update"}));
}

TEST_F(Lifecycle, ComponentDisabledInsideItsOwnActivationNeverStarts) {
    struct SelfHiding : eng::Behaviour<SelfHiding> {
        bool started = false;
        // Hides the object from inside its own activation, which happens within addComponent, so
        // the component is already inactive when the first frame looks for something to start.
        void onEnable() override { gameObject()->setActive(false); }
        void start() override { started = true; }
    };
    auto* c = make("Popup")->addComponent<SelfHiding>();
    frames(2);
    EXPECT_FALSE(c->started);
}

TEST_F(Lifecycle, InstantiateRunsWakeAndActivationInsideTheCall) {
    // Builds a new tree on each call; instantiate then adds "(Clone)" to the root's name only.
    eng::Prefab prefab = [this] {
        auto root = eng::GameObject::make("Loading");
        root->addComponent<Recorder>(journal, "root");
        root->createChild("Animlogo")->addComponent<Recorder>(journal, "logo");
        return root;
    };
    eng::GameObject* o = engine().instantiate(prefab);
    EXPECT_EQ(take(), (Journal{"root:awake", "root:enable", "logo:awake", "logo:enable"}));
    EXPECT_EQ(o->name(), "Loading(Clone)");
    ASSERT_NE(o->find("Animlogo"), nullptr) << "children keep their names";
    frames(1);
    // Both starts come before either update, also across parent and child.
    EXPECT_EQ(take(), (Journal{"root:start", "logo:start", "root:update", "logo:update"}));
}

TEST_F(Lifecycle, SceneLoadWakesEveryObjectBeforeAnyStartAndStartsBeforeUpdates) {
    addScene(1, "MainMenu", [this](eng::Scene& s) {
        s.createRoot("A")->addComponent<Recorder>(journal, "a");
        eng::GameObject* b = s.createRoot("B");
        b->addComponent<Recorder>(journal, "b");
        b->createChild("C")->addComponent<Recorder>(journal, "c");
    });
    loadScene(1);
    // Awake and enable run as a pair per component, in hierarchy order. So a's onEnable runs
    // before b's awake and cannot count on b being ready; start can.
    EXPECT_EQ(take(), (Journal{"a:awake", "a:enable", "b:awake", "b:enable", "c:awake", "c:enable"}));
    frames(1);
    EXPECT_EQ(take(), (Journal{"a:start", "b:start", "c:start", "a:update", "b:update", "c:update"}));
}

TEST_F(Lifecycle, ObjectCreatedDuringAFrameStartsInTheNextFrame) {
    struct Spawner : eng::Behaviour<Spawner> {
        std::shared_ptr<Journal> j;
        void update() override {
            // The frame count is 1 during the first frame, so just one object is made.
            if (eng::Engine::get().time().frameCount == 1) eng::Engine::get().createObject("New")->addComponent<Recorder>(j, "new");
        }
    };
    make("S")->addComponent<Spawner>()->j = journal;
    frames(1);
    // The new object wakes inside the update that creates it but gets neither start nor update in
    // that frame.
    EXPECT_EQ(take(), (Journal{"new:awake", "new:enable"}));
    frames(1);
    EXPECT_EQ(take(), (Journal{"new:start", "new:update"}));
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrameChildrenIncluded) {
    eng::GameObject* p = make("P");
    attach(p, "p");
    attach(p->createChild("C"), "c");
    frames(1);
    take();
    // The raw pointer dangles once the frame ends; the handle can still be asked.
    eng::Ref<eng::GameObject> handle(p);
    engine().destroy(p);
    EXPECT_TRUE(handle) << "still there until the frame ends";
    EXPECT_TRUE(take().empty());
    frames(1);
    EXPECT_FALSE(handle);
    // Disable and destroy stay together per component, the parent's before the child's.
    EXPECT_EQ(take(), (Journal{"p:disable", "p:destroy", "c:disable", "c:destroy"}));
}

TEST_F(Lifecycle, DelayedDestroyAndDestroyImmediate) {
    eng::Ref<eng::GameObject> later(make("Later"));
    eng::Ref<eng::GameObject> now(make("Now"));
    engine().destroy(later.get(), 0.5f);
    engine().destroyImmediate(now.get());
    EXPECT_FALSE(now);
    // 0.45 s is short of the 0.5 s delay and the next 0.1 s passes it. The 0.05 s on either side
    // is three frames, so rounding to whole frames cannot change the result.
    step(0.45);
    EXPECT_TRUE(later);
    step(0.1);
    EXPECT_FALSE(later);
}

TEST_F(Lifecycle, ComponentHandleReadsAbsentAfterItsObjectIsDestroyed) {
    eng::GameObject* o = make("A");
    eng::Ref<Recorder> r(attach(o, "a"));
    engine().destroy(o);
    frames(1);
    EXPECT_EQ(r.get(), nullptr);
    EXPECT_EQ(engine().find("A"), nullptr);
}

// Scaled time stops, but updates still run and unscaled time keeps its 1/60 s, so code that must
// move during a pause can use the latter.
TEST_F(Lifecycle, TimeScaleZeroStillRunsUpdatesWithZeroFrameTime) {
    Recorder* r = attach(make("A"), "a");
    time().timeScale = 0;
    frames(3);
    EXPECT_EQ(r->updates, 3);
    EXPECT_EQ(r->lastDelta, 0.0f);
    EXPECT_FLOAT_EQ(time().unscaledDeltaTime, 1.0f / 60.0f);
}

TEST_F(Lifecycle, DisablingOneComponentLeavesTheObjectActive) {
    eng::GameObject* o = make("A");
    Recorder* r = attach(o, "a");
    frames(1);
    take();
    r->setEnabled(false);
    // Only the component's own disable hook runs; its updates then stop while the object stays
    // active.
    EXPECT_EQ(take(), (Journal{"a:disable"}));
    EXPECT_TRUE(o->activeInHierarchy());
    int before = r->updates;
    frames(2);
    EXPECT_EQ(r->updates, before);
}

// An earlier sibling whose activation or deactivation takes it out of the sibling list at once.
TEST_F(Lifecycle, EverySiblingGetsItsHooksWhenAnEarlierOneLeavesTheList) {
    // Calls leave from within its hook, that is while the parent is still going through its
    // children. A plain index over the live list would then skip the next sibling.
    struct Leaver : eng::Behaviour<Leaver> {
        std::function<void(eng::GameObject*)> leave;
        // Chooses the hook that leaves, so one class covers both showing and hiding.
        bool onShow = true;
        void onEnable() override {
            if (onShow && leave) leave(gameObject());
        }
        void onDisable() override {
            if (!onShow && leave) leave(gameObject());
        }
    };
    eng::GameObject* elsewhere = make("Elsewhere");
    const struct {
        const char* label;
        std::function<void(eng::GameObject*)> leave;
    } cases[] = {
        {"destroys itself at once", [](eng::GameObject* o) { eng::Engine::get().destroyImmediate(o); }},
        {"moves itself last", [](eng::GameObject* o) { o->setAsLastSibling(); }},
        {"moves under another object", [elsewhere](eng::GameObject* o) { o->setParent(elsewhere); }},
    };
    for (const auto& c : cases) {
        for (bool onShow : {true, false}) {
            SCOPED_TRACE(std::string(c.label) + (onShow ? " when shown" : " when hidden"));
            eng::GameObject* p = make("P");
            auto* leaver = p->createChild("Duplicate")->addComponent<Leaver>();
            leaver->onShow = onShow;
            Recorder* b = attach(p->createChild("B"), "b");
            Recorder* d = attach(p->createChild("D"), "d");
            // Hidden before leave is set, so this first disable, like the enable on creation, does
            // not trigger the departure.
            p->setActive(false);
            leaver->leave = c.leave;
            take();
            p->setActive(true);
            EXPECT_TRUE(b->isActiveAndEnabled() && d->isActiveAndEnabled());
            frames(1);
            EXPECT_EQ(b->updates, 1);
            EXPECT_EQ(d->updates, 1);
            p->setActive(false);
            EXPECT_FALSE(b->isActiveAndEnabled() || d->isActiveAndEnabled()) << "hidden ones are not marked active";
            p->setActive(true);
            // The journal was emptied after the set-up, so b's two enables are the two times p was
            // shown since, and d's one disable is the single hide between them.
            EXPECT_EQ(std::count(journal->begin(), journal->end(), "b:enable"), 2);
            EXPECT_EQ(std::count(journal->begin(), journal->end(), "d:disable"), 1);
            // A leaver that moved under the other object is not destroyed with p, so the loop
            // below removes it. It takes child 0 each time because the list shrinks.
            engine().destroyImmediate(p);
            while (elsewhere->childCount() > 0) engine().destroyImmediate(elsewhere->child(0));
            frames(1);
        }
    }
}

TEST_F(Lifecycle, AnObjectDestroyedInItsWakeDuringASceneLoadRunsNoFurtherHook) {
    struct Duplicate : eng::Behaviour<Duplicate> {
        // Asks for the delayed destroy, yet the object must be gone when the load is over, before
        // any start or update.
        void awake() override { eng::Engine::get().destroy(gameObject()); }
    };
    eng::Ref<eng::GameObject> made;
    addScene(1, "Menu", [&](eng::Scene& s) {
        eng::GameObject* o = s.createRoot("SoundManager");
        // The Recorder is added first, so it has woken and been enabled by the time Duplicate
        // destroys the object. That is why its journal holds all four entries.
        o->addComponent<Recorder>(journal, "d");
        o->addComponent<Duplicate>();
        // Set anew on each load, so the check after the load concerns the object built by that
        // load.
        made = o;
    });
    // The same result is wanted whether the scene is built inside the call or the load is only
    // requested and carried out by the next frame.
    for (bool atOnce : {true, false}) {
        SCOPED_TRACE(atOnce ? "built at once" : "loaded at the end of a frame");
        take();
        if (atOnce) {
            loadScene(1);
        } else {
            engine().scenes().load(1);
            frames(1);
        }
        EXPECT_FALSE(made) << "gone once the load is over";
        frames(2);
        EXPECT_EQ(take(), (Journal{"d:awake", "d:enable", "d:disable", "d:destroy"}));
    }
}

}  // namespace

namespace {

// The hooks only write the value; the engine has to save after running them. Saving first would
// leave "exit" missing from the file.
TEST_F(Lifecycle, PauseAndQuitCommitTheSettingsAfterTheHooksWrote) {
    struct ExitWriter : eng::Behaviour<ExitWriter> {
        void onApplicationPause(bool paused) override {
            // Writes on pausing only, so a resume would leave the stored value alone.
            if (paused) plat::SettingsStore::current().setString("exit", "paused");
        }
        void onApplicationQuit() override { plat::SettingsStore::current().setString("exit", "quit"); }
    };
    make("Ads")->addComponent<ExitWriter>();
    const auto file = saveDir() / "settings.db";
    engine().applicationPause(true);
    // A second store opened on the file sees only what reached the disk; reading through current()
    // would pass even without a save.
    EXPECT_EQ(plat::SettingsStore(file).getString("exit"), "paused");
    engine().applicationQuit();
    EXPECT_EQ(plat::SettingsStore(file).getString("exit"), "quit");
}

}  // namespace
