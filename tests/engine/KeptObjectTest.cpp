// Objects that mark themselves to survive scene loads while their scene is being loaded.
#include <gtest/gtest.h>

#include "support/Harness.h"
#include "support/Recorder.h"

namespace {

using test::Journal;
using test::Recorder;

// Marks its object to survive scene loads when it wakes, as the kept sound player and ad service do.
struct KeepOnWake : eng::Behaviour<KeepOnWake> {
    void awake() override { eng::Engine::get().dontDestroyOnLoad(gameObject()); }
};

class KeptObject : public test::Harness {};

TEST_F(KeptObject, RootKeptDuringItsWakeDoesNotSkipTheRootsAfterIt) {
    auto journal = std::make_shared<Journal>();
    addScene(0, "Start", [journal](eng::Scene& s) {
        s.createRoot("First")->addComponent<Recorder>(journal, "first");
        s.createRoot("Kept")->addComponent<KeepOnWake>();
        s.createRoot("Next")->addComponent<Recorder>(journal, "next");
        s.createRoot("Last")->addComponent<Recorder>(journal, "last");
    });
    addScene(1, "Menu", [](eng::Scene& s) { s.createRoot("Menu"); });
    loadScene(0);
    EXPECT_EQ(*journal, (Journal{"first:awake", "first:enable", "next:awake", "next:enable", "last:awake",
                                 "last:enable"}));

    engine().scenes().load(1);
    frames(1);
    EXPECT_NE(find("Kept"), nullptr) << "the kept root survives the next load";
    EXPECT_EQ(find("Next"), nullptr);
}

}  // namespace
