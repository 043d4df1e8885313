// The scene change behind the loading overlay: its wait, the load, and the overlay's timeline and hiding.
#include <gtest/gtest.h>

#include <string>

#include "core/LoadingAnimation.h"
#include "core/SceneLoading.h"
#include "scenes/SceneTable.h"
#include "support/Harness.h"

namespace {

// Stands for any of the components that leave their scene behind the overlay.
class Leaver : public eng::Behaviour<Leaver> {};

class SceneLoadingTest : public test::Harness {
protected:
    SceneLoadingTest() { scenes::registerScenes(engine()); }

    // Loads a scene and puts the leaving component on a new root object of it.
    Leaver* enter(int buildIndex) {
        loadScene(buildIndex);
        return make("Leaver")->addComponent<Leaver>();
    }
    void leave(Leaver* from, int wait, int target) {
        SceneLoading::loadingDay(*from, find("Canvas"), wait, target);
    }
    eng::GameObject* logo() { return findAny("Canvas/Loading(Clone)/Animlogo"); }
    std::string scene() { return engine().activeSceneName(); }
};

TEST_F(SceneLoadingTest, WaitZeroStartsTheLoadOnTheNextFrameAndTheSceneReplacesTheOldOneAFrameLater) {
    leave(enter(1), 0, 2);
    frames(1);
    EXPECT_EQ(scene(), "MainMenu") << "the load starts in the first frame and finishes a frame later at the earliest";
    frames(1);
    EXPECT_EQ(scene(), "SceneMap");
}

TEST_F(SceneLoadingTest, TheWaitRunsOnGameTimeSoItStandsStillWhileTimeIsStopped) {
    leave(enter(3), 3, 2);
    time().timeScale = 0;
    step(10);
    EXPECT_EQ(scene(), "SceneGameplay");
    time().timeScale = 1;
    step(2.9);
    EXPECT_EQ(scene(), "SceneGameplay");
    step(0.2);
    EXPECT_EQ(scene(), "SceneMap");
}

TEST_F(SceneLoadingTest, TheLoadDoesNotDependOnTheOverlayAndEndsWithItsCaller) {
    engine().resources().registerTemplate("Loading", [] { return std::unique_ptr<eng::GameObject>(); });
    leave(enter(1), 0, 11);
    frames(2);
    EXPECT_EQ(scene(), "Map2") << "a missing overlay still changes the scene";

    Leaver* caller = enter(1);
    leave(caller, 1, 2);
    engine().destroy(caller->gameObject());
    step(2);
    EXPECT_EQ(scene(), "MainMenu") << "the wait belongs to its caller and ends with it";
}

TEST_F(SceneLoadingTest, TheOverlaySitsUnderItsParentAndItsPiecesDropOneAfterAnother) {
    leave(enter(1), 3, 2);
    ASSERT_NE(logo(), nullptr);
    EXPECT_EQ(findAny("Canvas/Loading(Clone)")->transform().localPosition, (eng::Vec3{0, 0, 0}));
    auto* anim = logo()->getComponent<LoadingAnimation>();
    ASSERT_EQ(anim->item.size(), 5u);
    EXPECT_EQ(anim->timeLoad, 0) << "only the main menu and the level controller set the progress duration";

    // Where the template placed each piece, and when the drop of item i runs: 0.5 + 0.2 i s to 0.9 + 0.2 i s.
    std::vector<float> placedY;
    for (auto& piece : anim->item) placedY.push_back(piece->transform().localPosition.y);
    const float diskX = anim->disk->transform().localPosition.x;

    frames(1);
    EXPECT_LT(anim->disk->transform().localPosition.x, -900) << "the disk jumps to x = -1000 and slides in";
    step(0.4);
    EXPECT_FLOAT_EQ(anim->disk->transform().localPosition.x, diskX);

    struct Moment {
        double at;  // seconds after the start of the entrance
        int item;
        float progress;  // of the drop: 0 at y = 600, 1 back in place; < 0: not started
    };
    const Moment moments[] = {
        {0.45, 0, -1}, {0.7, 0, 0.5f}, {0.95, 0, 1}, {0.65, 1, -1}, {0.9, 1, 0.5f},
        {1.15, 1, 1},  {1.25, 4, -1},  {1.5, 4, 0.5f}, {1.75, 4, 1},
    };
    double now = 1.0 / 60 + 0.4;
    for (const Moment& m : moments) {
        SCOPED_TRACE("item " + std::to_string(m.item) + " at " + std::to_string(m.at));
        if (m.at < now) {  // replay from the start
            leave(enter(1), 3, 2);
            anim = logo()->getComponent<LoadingAnimation>();
            now = 0;
        }
        step(m.at - now);
        now = m.at;
        float y = anim->item[m.item]->transform().localPosition.y;
        float placed = placedY[m.item];
        if (m.progress < 0) {
            EXPECT_FLOAT_EQ(y, placed) << "not dropping yet";
        } else {
            float expected = 600 + (placed - 600) * m.progress;
            EXPECT_NEAR(y, expected, std::abs(placed - 600) * 0.06f);
        }
    }
}

TEST_F(SceneLoadingTest, TheOverlayHidesTheFirstTenChildrenOfTheLevelControllerAndTheFireworkAtOnce) {
    Leaver* caller = enter(3);
    eng::GameObject* level = engine().findWithTag("GameController");
    ASSERT_NE(level, nullptr);
    ASSERT_GT(level->childCount(), 10u);
    eng::GameObject* screen = level->createChild("Screen");  // after the kitchen, as the result screens are
    ASSERT_NE(find("Canvas/Firework"), nullptr);

    leave(caller, 3, 2);
    for (std::size_t i = 0; i < 10; ++i) EXPECT_FALSE(level->child(i)->activeSelf()) << "child " << i;
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_EQ(find("Canvas/Firework"), nullptr);
    EXPECT_TRUE(level->activeSelf());

    // A level controller with fewer children: the ones there are hidden, nothing else happens.
    caller = enter(3);
    level = engine().findWithTag("GameController");
    while (level->childCount() > 3) engine().destroyImmediate(level->child(level->childCount() - 1));
    ASSERT_EQ(level->childCount(), 3u);
    leave(caller, 0, 2);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(level->child(i)->activeSelf());
    frames(2);
    EXPECT_EQ(scene(), "SceneMap");
}

}  // namespace
