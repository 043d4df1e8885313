// The map tutorial on the real world map: first levels, Play, the upgrade button, the boost steps, and when the
// map makes none.
#include <gtest/gtest.h>

#include "MapFixture.h"
#include "map/NotFireBoost.h"
#include "map/TutorialMap.h"
#include "upgrades/TutorialUpgrade.h"

namespace {

constexpr const char* kTutorial = "Canvas/MapController/TutorialMap(Clone)";

class TutorialMapTest : public test::MapFixture {
protected:
    // These statics outlive a single test, so a step or flag left by an earlier one would change
    // how the tutorial starts here.
    TutorialMapTest() {
        for (std::string_view key : test::kMapLessons) store().deleteKey(key);
        TutorialMap::isTutorialMap = false;
        TutorialMap::currentStep = 0;
        TutorialUpgrade::isTutorial = false;
    }
    // Tapping through the steps can leave these two set: the Level 5 case sets the first, the
    // boost case the second. Clearing them keeps other tests in the same program unaffected.
    ~TutorialMapTest() override {
        TutorialUpgrade::isTutorial = false;
        GameConstan::notFire = false;
    }
    // The map controller makes the tutorial on the map's first frame; its own start runs on the next.
    void open() {
        openMap(1);
        frames(1);
    }
    std::string panel(int step) const { return std::string(kTutorial) + "/Tutorial" + std::to_string(step); }
    // Character i is '1' when panel i is visible, so "0001000000" means step 3 and nothing else.
    // One comparison thus also proves that the other nine panels are hidden.
    std::string panelsShown() const {
        std::string out;
        for (int i = 0; i < 10; ++i) out += shown(panel(i)) ? '1' : '0';
        return out;
    }
};

// The path runs through steps 0, 1 and 3; step 2 belongs to level two. Between 1 and 3 no panel
// shows until the level popup has been open for a moment.
TEST_F(TutorialMapTest, AFirstVisitLeadsToLevel1AndItsPlay) {
    open();
    EXPECT_EQ(panelsShown(), "1000000000");
    EXPECT_TRUE(TutorialMap::isTutorialMap);
    tap(eng::Vec2{0, 0});  // anywhere
    EXPECT_FALSE(shown("Canvas/LevelScreen")) << "the step's shade keeps the map's own buttons off";

    ASSERT_TRUE(tap(panel(0) + "/btnStep"));
    EXPECT_EQ(panelsShown(), "0100000000");
    ASSERT_TRUE(tap(panel(1) + "/Level1"));
    EXPECT_TRUE(shown("Canvas/LevelScreen"));
    EXPECT_EQ(GameSetting::Num_Levels, 1);
    EXPECT_EQ(panelsShown(), "0000000000");
    // Just past the 0.8-second delay, so the panel must be up by now.
    step(0.9);
    EXPECT_EQ(panelsShown(), "0001000000") << "0.8 s after the popup's first opening";
    ASSERT_TRUE(tap(panel(3) + "/btnStep"));
    EXPECT_EQ(store().getInt("TutorialMap1"), 1);
    // Leaves time for the change of scene that Play sets off.
    step(3.2);
    EXPECT_EQ(scene(), "SceneGameplay");
}

// Three visits with different saved progress: level two just reached, level three with some
// lessons still open but none due, and every lesson done.
TEST_F(TutorialMapTest, LevelTwoIsShownOnceAndAllKeysMakeNoTutorial) {
    store().setInt("TutorialMap1", 1);
    store().setInt("Levels", 2);
    open();
    EXPECT_EQ(panelsShown(), "0010000000");
    ASSERT_TRUE(tap(panel(2) + "/Level2"));
    EXPECT_EQ(store().getInt("TutorialMap2"), 1);
    EXPECT_FALSE(shown(kTutorial)) << "step 2 ends the tutorial for this visit";
    EXPECT_TRUE(shown("Canvas/LevelScreen"));
    EXPECT_EQ(GameSetting::Num_Levels, 2);

    store().setInt("Levels", 3);
    open();
    EXPECT_EQ(panelsShown(), "0000000000");
    EXPECT_FALSE(TutorialMap::isTutorialMap);

    test::storeMapTutorialsDone(store());
    open();
    // Looks for the object itself, because a hidden tutorial would also pass a check on shown().
    EXPECT_EQ(findAny(kTutorial), nullptr);
}

TEST_F(TutorialMapTest, ABoostSlotsFirstOpeningSelectsItsBoostThroughItsStep) {
    store().setInt("TutorialMap1", 1);
    store().setInt("TutorialMap2", 1);
    store().setInt("Levels", 10);
    open();
    // The tap goes to the map's own level button, not to a tutorial copy, so no panel may be
    // covering the map at this point.
    ASSERT_TRUE(tap("Canvas/Viewport/Offset/Grid/Level6"));
    EXPECT_EQ(GameConstan::GetNumberNotFire(), 4) << "the free first units";
    step(0.9);
    EXPECT_EQ(panelsShown(), "0000010000");
    ASSERT_TRUE(tap(panel(5) + "/btnStep"));
    // One tap on the step does two things: it selects the boost for play and stores the lesson as
    // done.
    EXPECT_TRUE(GameConstan::notFire);
    EXPECT_EQ(store().getInt("TutorialBoost1"), 1);
    EXPECT_EQ(panelsShown(), "0000000000");
    EXPECT_TRUE(shown(kTutorial)) << "the later steps are still to come";
    EXPECT_FLOAT_EQ(NotFireBoost::instance->itemBoost->color.a, 1);
}

TEST_F(TutorialMapTest, Level5SendsThePlayerToTheUpgradeScreen) {
    test::storeMapTutorialsDone(store());
    store().deleteKey("TutorialBoost3");  // keeps the tutorial on this map
    store().setInt("Levels", 5);
    open();
    ASSERT_TRUE(tap("Canvas/Viewport/Offset/Grid/Level5"));
    // The flag is already set by opening the level, before the step's panel appears.
    EXPECT_TRUE(TutorialUpgrade::isTutorial);
    step(0.9);
    EXPECT_EQ(panelsShown(), "0000100000");
    ASSERT_TRUE(tap(panel(4) + "/btnStep"));
    step(3.2);
    EXPECT_EQ(scene(), "SceneUpgrade");
}

// A step's control lies over the real control it stands for, so the two centres must agree within
// one unit, even after scrolling or reopening.
TEST_F(TutorialMapTest, EachStepsControlStandsOnWhatItPointsAtOnEveryOpeningOfThePopup) {
    store().setInt("Levels", 6);
    open();
    auto centre = [this](const std::string& path) {
        // A failed lookup is reported by the check below; the far-off start value also keeps it
        // from matching a centre that was found.
        eng::Vec2 c{-1e6f, -1e6f};
        EXPECT_TRUE(centreOf(path, c)) << path;
        return c;
    };
    // Jumps straight to a step without playing through the earlier ones, then runs a frame so that
    // the control can be placed before it is measured. The parameter hides the fixture's step()
    // inside this lambda.
    auto expectOn = [&](int step, const std::string& control, const std::string& target) {
        SCOPED_TRACE(testing::Message() << "step " << step << " on " << target);
        TutorialMap::instance->SetStep(step);
        frames(1);
        const eng::Vec2 a = centre(panel(step) + "/" + control), b = centre(target);
        EXPECT_NEAR(a.x, b.x, 1);
        EXPECT_NEAR(a.y, b.y, 1);
    };
    // The level copy, after the map was scrolled.
    find("Canvas/Viewport/Offset/Grid")->transform().localPosition.x -= 230;
    expectOn(1, "Level1", "Canvas/Viewport/Offset/Grid/Level1");
    // The popup's controls on its first opening and on a later one, after its close parked it.
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(testing::Message() << "opening " << opening);
        button(5)->ClickButton();
        // Lets the popup settle, since its controls are measured at their resting place.
        step(1.5);
        const struct {
            int step;
            const char* target;
        } steps[] = {{3, "btnPlay"}, {4, "btnUpgrade"}, {5, "NotFireBoost"}};
        for (const auto& s : steps) expectOn(s.step, "btnStep", std::string("Canvas/LevelScreen/") + s.target);
        LevelScreen::instance->Closed();
        // Gives the close time to finish, so that the second round starts from the parked popup.
        step(1);
    }
}

}  // namespace
