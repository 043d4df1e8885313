// Scene loading: the build table, loads at the end of the frame, background loads, kept objects and failures.
#include <gtest/gtest.h>

#include <functional>

#include "engine/MethodTable.h"
#include "platform/Log.h"
#include "support/FrameJournal.h"
#include "support/Harness.h"

namespace {

using test::FrameJournal;
using test::Journal;

// Runs a test's code in its per-frame hook, notes its destruction, and keeps a sequence and a delayed call.
class Script : public eng::Behaviour<Script> {
public:
    Script(test::FrameJournalPtr j, std::string label) : journal_(std::move(j)), label_(std::move(label)) {}
    std::function<void(Script&)> onUpdate;

    // The name given to invoke arrives here and is looked up in the table. The table is a static
    // local, built on the first call and shared between Script objects, so it holds member
    // pointers and no object.
    bool call(std::string_view method, const eng::Arg& arg) override {
        static const eng::MethodTable<Script> table{{"Tick", &Script::Tick}};
        return table.call(*this, method, arg);
    }
    void Tick() { note("tick"); }
    // The line is noted after the wait, through this script's own members, so a sequence that is
    // ended while it waits leaves nothing in the journal.
    eng::Sequence later(double seconds) {
        co_await eng::waitSeconds(seconds);
        note("sequence");
    }
    void note(const std::string& what) { journal_->note(label_ + " " + what); }

protected:
    void update() override {
        if (onUpdate) onUpdate(*this);
    }
    void onDestroy() override { note("destroyed"); }

private:
    // Shared with the fixture, so the "destroyed" line can still be read when the script itself is
    // gone.
    test::FrameJournalPtr journal_;
    std::string label_;
};

class Scenes : public test::Harness {
protected:
    test::FrameJournalPtr journal = std::make_shared<FrameJournal>();
    // Set by the "MainMenu" builder when that scene is built, and null until then. It does not own
    // the script.
    Script* menuScript = nullptr;

    Scenes() {
        addScene(0, "Start", [this](eng::Scene& s) { s.createRoot("Logo")->addComponent<Script>(journal, "logo"); });
        addScene(1, "MainMenu", [this](eng::Scene& s) {
            eng::GameObject* canvas = s.createRoot("Canvas");
            menuScript = canvas->createChild("Menu")->addComponent<Script>(journal, "menu");
        });
        addScene(2, "SceneMap", [](eng::Scene& s) { s.createRoot("Map"); });
        // Loaded here so that a test body finds the logo at once. No frame has been counted yet:
        // the first frame a test runs is number 1.
        loadScene(0);
    }
    eng::SceneManager& scenes() { return engine().scenes(); }
    // The result of find is used directly, so this may be called only while the "Start" scene is
    // loaded.
    Script* logo() { return find("Logo")->getComponent<Script>(); }
};

// The cases share one engine, so each load replaces the scene left by the case before it. By index
// or by name, direct or in the background, the outcome must be the same.
TEST_F(Scenes, ScenesAreLoadedByBuildIndexOrByName) {
    EXPECT_EQ(scenes().sceneCountInBuild(), 3u);
    const struct {
        std::function<void()> load;
        const char* name;
        int buildIndex;
        const char* root;
    } cases[] = {
        {[&] { scenes().load(1); }, "MainMenu", 1, "Canvas/Menu"},
        {[&] { scenes().load("SceneMap"); }, "SceneMap", 2, "Map"},
        {[&] { scenes().load("Start"); }, "Start", 0, "Logo"},
        {[&] { scenes().loadAsync("MainMenu"); }, "MainMenu", 1, "Canvas/Menu"},
        {[&] { scenes().loadAsync(2); }, "SceneMap", 2, "Map"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.load();
        // A direct load is finished after one frame and a background load after two, so two frames
        // suit both.
        frames(2);
        EXPECT_EQ(engine().activeSceneName(), c.name);
        EXPECT_EQ(engine().activeScene().buildIndex(), c.buildIndex);
        EXPECT_EQ(scenes().indexOf(c.name), c.buildIndex);
        EXPECT_NE(find(c.root), nullptr);
    }
}

TEST_F(Scenes, ALoadTakesEffectAtTheEndOfTheFrameAndEndsTheOldScenesTimers) {
    // The reference turns false once the object is destroyed, which a raw pointer could not show.
    eng::Ref<eng::GameObject> oldLogo(find("Logo"));
    // The sequence and the call are due after 0.1 s, which is frame 6 at 60 frames a second. The
    // scene goes at the end of frame 2, so both are still pending then.
    logo()->startSequence(logo()->later(0.1));
    logo()->invoke("Tick", 0.1f);
    bool oldFoundLater = false, newFoundEarly = false;
    logo()->onUpdate = [&](Script&) {
        if (engine().time().frameCount == 2) scenes().load("MainMenu");
    };
    // Later in the same frame, the old scene is still there and the new one is not.
    make("Checker")->addComponent<Script>(journal, "checker")->onUpdate = [&](Script&) {
        // This check has a meaning only because the checker is updated after the logo, when the
        // load of frame 2 has already been requested.
        if (engine().time().frameCount != 2) return;
        oldFoundLater = find("Logo") != nullptr;
        newFoundEarly = find("Canvas") != nullptr;
    };
    frames(2);
    EXPECT_TRUE(oldFoundLater);
    EXPECT_FALSE(newFoundEarly);
    EXPECT_FALSE(oldLogo);
    EXPECT_EQ(engine().activeSceneName(), "MainMenu");
    ASSERT_NE(find("Canvas/Menu"), nullptr);
    step(0.5);
    EXPECT_EQ(journal->lines, (Journal{"logo destroyed@2", "checker destroyed@2"}))
        << "the logo's 0.1 s sequence and call never came";
}

TEST_F(Scenes, ABackgroundLoadFinishesInALaterFrameAndTheOldSceneRunsUntilThen) {
    // Held by the test as well as used in the hook, so the operation can be read after the scene
    // that asked for it is gone.
    std::shared_ptr<eng::AsyncLoad> op;
    std::vector<bool> seen;  // isDone as the old scene saw it, frame by frame
    logo()->onUpdate = [&](Script&) {
        // The request is made in frame 1. Frame 2 still updates the old scene and reads false, and
        // the switch follows at the end of that frame, hence two false entries and "destroyed@2".
        if (!op) op = scenes().loadAsync(1);
        seen.push_back(op->isDone());
    };
    frames(1);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(engine().activeSceneName(), "Start");
    frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(seen, (std::vector<bool>{false, false})) << "the old scene ran in both frames";
    EXPECT_EQ(engine().activeSceneName(), "MainMenu");
    EXPECT_EQ(journal->lines, (Journal{"logo destroyed@2"}));
}

TEST_F(Scenes, ABackgroundLoadReplacedByALaterOneFinishesWithIt) {
    std::shared_ptr<eng::AsyncLoad> first, second;
    logo()->onUpdate = [&](Script&) {
        // Without this guard the hook would request both loads again in frame 2.
        if (first) return;
        first = scenes().loadAsync(2);
        second = scenes().loadAsync("MainMenu");
    };
    frames(1);
    EXPECT_FALSE(first->isDone());
    frames(1);
    EXPECT_EQ(engine().activeSceneName(), "MainMenu") << "the later load wins";
    EXPECT_TRUE(second->isDone());
    EXPECT_TRUE(first->isDone()) << "a caller polling the replaced load stops waiting";
    EXPECT_EQ(first->progress(), 1.0f);
}

// The wait and the call are set at frame 0 for 0.5 s, so both fall in frame 30. Six frames pass,
// the load takes effect at the end of frame 7, and the kept object's timers go on counting from
// their old start instead of restarting.
TEST_F(Scenes, KeptObjectsSurviveWithTheirSequencesAndCalls) {
    eng::GameObject* sound = make("SoundManager");
    sound->createChild("Source");
    Script* keeper = sound->addComponent<Script>(journal, "sound");
    engine().dontDestroyOnLoad(sound);
    keeper->startSequence(keeper->later(0.5));
    keeper->invoke("Tick", 0.5f);
    step(0.1);
    scenes().load(1);
    step(0.5);
    EXPECT_EQ(journal->lines, (Journal{"logo destroyed@7", "sound tick@30", "sound sequence@30"}));
    EXPECT_EQ(find("SoundManager/Source"), sound->find("Source"));
    // The kept object carries a Script too, so the search has two candidates and the order between
    // them matters.
    EXPECT_EQ(engine().findObjectOfType<Script>(), menuScript) << "the new scene comes first in look-ups";
}

TEST_F(Scenes, ABuilderMayPlaceObjectsThroughTheEngine) {
    eng::Prefab loading = [] {
        auto o = eng::GameObject::make("Loading");
        o->createChild("Animlogo");
        return o;
    };
    std::string nameWhileBuilding;
    // The builder refers to locals of this test and runs inside frames(1), while they still exist.
    // The new scene is already the active one at that point, so objects made through the engine
    // land in it.
    addScene(3, "Level", [&](eng::Scene& s) {
        s.createRoot("Canvas");
        engine().instantiate(loading);
        engine().createObject("Background");
        nameWhileBuilding = engine().activeSceneName();
    });
    scenes().load(3);
    frames(1);
    EXPECT_EQ(nameWhileBuilding, "Level");
    // Canvas, the clone and Background, in the order of their creation. The check is an ASSERT
    // because root(1) is used next.
    ASSERT_EQ(engine().activeScene().rootCount(), 3u);
    EXPECT_EQ(engine().activeScene().root(1)->name(), "Loading(Clone)");
    EXPECT_NE(find("Loading(Clone)/Animlogo"), nullptr);
    EXPECT_NE(find("Background"), nullptr);
    EXPECT_EQ(find("Logo"), nullptr);
}

TEST_F(Scenes, TimeScaleSurvivesASceneChange) {
    time().timeScale = 0;
    scenes().load(1);
    // The load must not depend on scaled time, which stands still here.
    frames(1);
    EXPECT_EQ(engine().activeSceneName(), "MainMenu");
    EXPECT_EQ(time().timeScale, 0.0f);
}

TEST_F(Scenes, AnUnknownSceneLogsAndChangesNothing) {
    plat::Log::startCapture();
    plat::Log::clearCapture();
    scenes().load(99);
    scenes().load("Nowhere");
    auto op = scenes().loadAsync("Nowhere");
    // One frame more than a background load needs, so a load that was merely late would show up.
    frames(3);
    EXPECT_EQ(engine().activeSceneName(), "Start");
    EXPECT_NE(find("Logo"), nullptr);
    // An unknown name still gives an operation that can be asked, but unlike a replaced load it
    // does not become done.
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(plat::Log::contains("Scene with build index 99 is not in the build"));
    EXPECT_TRUE(plat::Log::contains("Scene 'Nowhere' is not in the build"));
    EXPECT_EQ(scenes().indexOf("Nowhere"), -1);
    plat::Log::stopCapture();
}

}  // namespace
