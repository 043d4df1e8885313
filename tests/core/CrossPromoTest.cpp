// Cross-promotion: the run counter that opens the panel, and the three store links.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MyCrossPromote.h"
#include "core/showCrossPromo.h"
#include "engine/Canvas.h"
#include "platform/LinkOpener.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "scenes/CrossPromoTemplate.h"
#include "support/Harness.h"

namespace {

// Checks the run counter and the store links without starting a real program. The fixture replaces
// the link opener's spawn hook with one that records the last command argument in `opened` and
// reports success, so the tests compare addresses and their order. The hook captures the fixture
// itself, so the destructor has to remove it before the list is gone. The tests drive the buttons
// both by direct calls and by taps in a loaded scene.
class CrossPromoTest : public test::Harness {
protected:
    CrossPromoTest() {
        plat::LinkOpener::setSpawnHook([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
    }
    ~CrossPromoTest() override { plat::LinkOpener::setSpawnHook(nullptr); }

    std::vector<std::string> opened;
};

TEST_F(CrossPromoTest, PanelOpensOnlyOnTheHundredthAndEveryFiftiethRunToTheThreeHundredth) {
    struct Case {
        int stored;  // runs so far; -1 for a new install
        bool opens;
    };
    // The stored number excludes the run under test: 99 makes this the 100th run and opens the
    // panel, 98 makes it the 99th and does not. 349 leads to run 350, which lies past the last
    // opening at 300.
    const Case cases[] = {{-1, false}, {98, false}, {99, true},  {100, false}, {149, true},
                          {199, true}, {249, true}, {299, true}, {300, false}, {349, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        plat::SettingsStore& store = plat::SettingsStore::current();
        // Clearing the store leaves the key absent for the -1 case, which a stored number could
        // not imitate.
        store.deleteAll();
        if (c.stored >= 0) store.setInt("myCrossy", c.stored);
        eng::GameObject* panel = make("CrossPromote");
        panel->setActive(false);
        make("Counter")->addComponent<showCrossPromo>()->panel = panel;
        frames(1);
        EXPECT_EQ(panel->activeSelf(), c.opens);
        // A missing counter counts as zero runs, so a new install ends at 1.
        EXPECT_EQ(store.getInt("myCrossy"), c.stored < 0 ? 1 : c.stored + 1);
    }
}

TEST_F(CrossPromoTest, EachButtonOpensItsOwnStorePage) {
    auto* promote = make("CrossPromote")->addComponent<MyCrossPromote>();
    promote->url1 = "https://example.com/game1";
    promote->url2 = "https://example.com/game2";
    promote->url3 = "https://example.com/game3";
    // The order differs from that of the fields, so a button wired to the wrong address shows up
    // in the recorded list.
    for (const char* button : {"cross3", "cross1", "cross2"}) ASSERT_TRUE(promote->call(button));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/game3", "https://example.com/game1",
                                                "https://example.com/game2"}));

    // As shipped the addresses are empty: the opener refuses them and nothing is started.
    opened.clear();
    plat::Log::setQuiet(true);
    MyCrossPromote shipped;
    shipped.cross1();
    plat::Log::setQuiet(false);
    EXPECT_TRUE(opened.empty());
}

TEST_F(CrossPromoTest, MenuPanelOpensOnItsRunAndItsButtonsReachTheirPages) {
    // The counter must be stored before the scene loads, because the first frame counts the run.
    plat::SettingsStore::current().setInt("myCrossy", 99);
    addScene(1, "MainMenu", [](eng::Scene& s) {
        eng::GameObject* canvas = s.createRoot("Canvas");
        canvas->addComponent<eng::Canvas>();
        canvas->addChild(scenes::makeCrossPromoTemplate());
    });
    loadScene(1);
    frames(1);
    eng::GameObject* panel = find("Canvas/CrossPromo/CrossPromotePanel");
    ASSERT_NE(panel, nullptr) << "the 100th run opens the panel";
    panel->getComponent<MyCrossPromote>()->url2 = "https://example.com/game2";
    ASSERT_TRUE(tap("Canvas/CrossPromo/CrossPromotePanel/btnGame2"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/game2"});
    ASSERT_TRUE(tap("Canvas/CrossPromo/CrossPromotePanel/btnClose"));
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
