// The desktop's rewarded-video panel: blocks taps, runs on real time, closes and reports once.
#include <gtest/gtest.h>

#include "desktop/VideoPanelPresenter.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "support/Harness.h"

namespace {

// A real presenter is plugged into the rewarded-video object and its finish callback is counted,
// so a run is observed through that count, the panel object in the scene and the taps that reach a
// button. SetUp connects both before a test calls show. The step lengths rest on a run that ends
// between 2.9 and 3.1 s.
class VideoPanelTest : public test::Harness {
protected:
    desk::VideoPanelPresenter presenter;
    plat::RewardedVideo video;
    int finished = 0;

    void SetUp() override {
        video.setPresenter(&presenter);
        video.setFinishedHandler([this](const std::string&) { ++finished; });
    }
};

TEST_F(VideoPanelTest, RunsOnRealTimeWhileTheGameIsPausedThenClosesAndReportsOnce) {
    time().timeScale = 0;
    ASSERT_TRUE(video.show("rewardedVideo"));
    EXPECT_NE(find(desk::VideoPanelPresenter::kPanelName), nullptr);
    EXPECT_FALSE(video.show("rewardedVideo")) << "one video at a time";
    step(2.9);
    EXPECT_EQ(finished, 0);
    // The two steps bracket the end: no report after 2.9 s, one after 3.1 s, though timeScale
    // stays 0.
    step(0.2);
    EXPECT_EQ(finished, 1);
    frames(1);
    EXPECT_EQ(find(desk::VideoPanelPresenter::kPanelName), nullptr);
    step(1);
    EXPECT_EQ(finished, 1);
}

TEST_F(VideoPanelTest, TakesEveryTapWhileItRuns) {
    eng::GameObject* canvas = make("Canvas");
    canvas->addComponent<eng::Canvas>();
    eng::GameObject* button = canvas->createChild("Play");
    button->transform().size = {400, 200};
    button->addComponent<eng::Image>();
    int clicks = 0;
    button->addComponent<eng::Button>()->onClick.addListener([&] { ++clicks; });
    frames(1);
    video.show("rewardedVideo");
    tap("Canvas/Play");
    EXPECT_EQ(clicks, 0);
    step(3.5);
    tap("Canvas/Play");
    EXPECT_EQ(clicks, 1);
}

TEST_F(VideoPanelTest, SurvivesASceneChange) {
    addScene(1, "MainMenu", [](eng::Scene& s) { s.createRoot("Menu"); });
    video.show("rewardedVideo");
    // The load must neither destroy the panel nor lose the pending finish callback.
    engine().scenes().load(1);
    frames(2);
    EXPECT_NE(find(desk::VideoPanelPresenter::kPanelName), nullptr);
    step(3.1);
    EXPECT_EQ(finished, 1);
}

}  // namespace
