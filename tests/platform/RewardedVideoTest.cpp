// The local rewarded-video service: one placement, immediate when headless, timed through a presenter.
#include <gtest/gtest.h>

#include <memory>

#include "platform/Log.h"
#include "platform/RewardedVideo.h"

namespace {
using plat::RewardedVideo;

// Exercises the rewarded-video service in both of its modes. Without a presenter, show() reports
// the finished placement before it returns; with one, the finish waits until the callback handed
// to present() is called. The fake presenter just stores its arguments, so the test decides when a
// video ends. The fixture's handler appends each finished placement to a vector, whose size then
// counts the finishes.
struct FakePresenter : RewardedVideo::Presenter {
    std::string placement;
    float seconds = 0;
    std::function<void()> done;
    void present(std::string_view p, float s, std::function<void()> d) override {
        placement = p;
        seconds = s;
        done = std::move(d);
    }
};

class RewardedVideoTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Log::setQuiet(true);
        video.setFinishedHandler([this](const std::string& p) { finished.push_back(p); });
    }
    void TearDown() override { plat::Log::setQuiet(false); }
    RewardedVideo video;
    std::vector<std::string> finished;
};

TEST_F(RewardedVideoTest, HeadlessTheVideoFinishesInsideShow) {
    EXPECT_TRUE(video.isReady("rewardedVideo"));
    EXPECT_TRUE(video.show("rewardedVideo"));
    EXPECT_EQ(finished, std::vector<std::string>{"rewardedVideo"});
    EXPECT_FALSE(video.isShowing());
    EXPECT_TRUE(video.show("rewardedVideo")) << "always ready again";
    EXPECT_EQ(finished.size(), 2u);
}

TEST_F(RewardedVideoTest, UnknownPlacementsHaveNoVideo) {
    EXPECT_FALSE(video.isReady("interstitial"));
    EXPECT_FALSE(video.show("interstitial"));
    EXPECT_FALSE(video.show(""));
    EXPECT_TRUE(finished.empty());
}

TEST_F(RewardedVideoTest, APresenterShowsItForATimeAndEndsIt) {
    FakePresenter panel;
    video.setPresenter(&panel);
    EXPECT_TRUE(video.show("rewardedVideo"));
    EXPECT_EQ(panel.placement, "rewardedVideo");
    EXPECT_GT(panel.seconds, 0.0f);
    EXPECT_TRUE(video.isShowing());
    EXPECT_TRUE(finished.empty());
    EXPECT_FALSE(video.show("rewardedVideo")) << "one video at a time";

    panel.done();
    EXPECT_EQ(finished, std::vector<std::string>{"rewardedVideo"});
    EXPECT_FALSE(video.isShowing());
    // A copy is needed because the next show() goes through present() and overwrites panel.done
    // with the second video's callback.
    auto firstDone = panel.done;
    EXPECT_TRUE(video.show("rewardedVideo"));
    firstDone();
    EXPECT_TRUE(video.isShowing()) << "a repeated done of the first video does not end the second";
    panel.done();
    // The finishes are one per video: the second call of firstDone added nothing, otherwise this
    // would be 3.
    EXPECT_EQ(finished.size(), 2u);
}

TEST_F(RewardedVideoTest, APanelClosingAfterTheServiceIsGoneIsHarmless) {
    FakePresenter panel;
    {
        // The panel is declared outside this block so that it outlives the service and still holds
        // its callback. Calling that callback afterwards must not reach the destroyed service.
        RewardedVideo shortLived;
        shortLived.setPresenter(&panel);
        shortLived.show("rewardedVideo");
    }
    panel.done();
}

}  // namespace
