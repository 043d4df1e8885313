// The video reward popups: the gem of the one-gem video and the life of the buy-life popup's video, each paid once
// on its close button, and nothing when the video set no such reward.
#include <gtest/gtest.h>

#include "RewardFixture.h"
#include "map/reward1Gem.h"
#include "map/watchVideoForEarn.h"

namespace {

// Builds both popups by hand on hidden objects and wires their fields directly. A test sets the
// static reward flags first, then opens a popup with setActive(true), because the popup reads the
// flags as it opens or closes.
class VideoRewardTest : public test::RewardFixture {
protected:
    VideoRewardTest() {
        eng::GameObject* o = hiddenObject("VideoReward");
        earn = o->addComponent<watchVideoForEarn>();
        earn->textNumber = textIn(o, "textNumber");
        earn->iconGem = o->createChild("iconGem");
        earn->iconHeart = o->createChild("iconHeart");
        fixedArt = hiddenObject("reward1Gem")->addComponent<reward1Gem>();
        // This count is static, and the first case expects the text "0" before any video has set a
        // reward.
        watchVideoForEarn::numberReward = 0;
    }

    watchVideoForEarn* earn = nullptr;
    reward1Gem* fixedArt = nullptr;
};

TEST_F(VideoRewardTest, EachCloseButtonPaysTheRewardItsVideoSetOnce) {
    // FixedGem and FixedLife are two close buttons of the same fixedArt popup; Earn is the other
    // popup, with a single button.
    enum Popup { Earn, FixedGem, FixedLife };
    struct Case {
        const char* name;
        Popup popup;
        bool gem, heart;  // what the video set
        int livesBefore;
        int gems, lives;  // paid
    };
    // The case without a reward comes first, since its expected text is the one from before any
    // video. The cases share one store, so gems paid in one case are still there in the next.
    const Case cases[] = {
        {"no reward set, before any video", Earn, false, false, 3, 0, 0},
        {"gem", Earn, true, false, 5, 1, 0},
        {"life", Earn, false, true, 3, 0, 1},
        {"life at five lives is lost", Earn, false, true, 5, 0, 0},
        {"fixed art, gem button", FixedGem, true, false, 3, 1, 0},
        {"fixed art, life button", FixedLife, false, true, 3, 0, 1},
        {"fixed art, life button after a gem video", FixedLife, true, false, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store().setInt("PlayerHeart", c.livesBefore);
        GameConstan::isGemReward = c.gem;
        GameConstan::isHeartReward = c.heart;
        GameConstan::Earn1GemVideo = c.gem;
        GameConstan::ClosePopupEarn1GemVideo = false;
        // Expected values are differences from here, because the gem total grows from case to
        // case. For lives, a start of 3 with one paid gives 4 - 3 = 1, while a start of 5 stays at
        // 5 and gives 0.
        const int gems0 = gems(), lives0 = GameConstan::GetHeart();
        eng::GameObject* shown = c.popup == Earn ? earn->gameObject() : fixedArt->gameObject();
        auto close = [&] {
            if (c.popup == Earn) earn->ClosedPopup();
            if (c.popup == FixedGem) fixedArt->ClosedPopup();
            if (c.popup == FixedLife) fixedArt->ClosedPopupRewardHeart();
        };

        shown->setActive(true);
        if (c.popup == Earn) {
            EXPECT_EQ(earn->textNumber->text, c.gem || c.heart ? "x 1" : "0");
            if (c.gem || c.heart) {
                EXPECT_EQ(earn->iconHeart->activeSelf(), c.heart);
            }
        }
        close();
        close();  // during the closing tween
        // Lets the closing tween finish, so that the popup is inactive and can really be opened
        // again.
        step(0.3);
        EXPECT_FALSE(shown->activeSelf());
        // The flags are not set again here, so a payment now would mean that the first close had
        // not used up the reward.
        shown->setActive(true);  // shown again with no new video
        close();
        step(0.3);

        // Covers all three closes together: a gem case must end at 1, not 2 or 3.
        EXPECT_EQ(gems() - gems0, c.gems);
        EXPECT_EQ(GameConstan::GetHeart() - lives0, c.lives);
        EXPECT_EQ(GameConstan::ClosePopupEarn1GemVideo, c.gems > 0) << "a paid gem asks for its video's rest";
        // Tied to a paid gem because the life button after a gem video pays nothing, and that case
        // makes no demand on the video flag.
        EXPECT_FALSE(GameConstan::Earn1GemVideo && c.gems > 0);
    }
}

TEST_F(VideoRewardTest, ALifeRewardForALevelPickedWithNoLifeForgetsTheLevelOnceItIsPaid) {
    store().setInt("PlayerHeart", 0);
    GameConstan::whenNoheart = true;
    GameConstan::isHeartReward = true;
    earn->gameObject()->setActive(true);
    earn->ClosedPopup();
    // Checked without stepping time, so the life has to be paid in the close call itself and not
    // at the end of the tween.
    EXPECT_EQ(GameConstan::GetHeart(), 1);
    EXPECT_FALSE(GameConstan::whenNoheart);
}

}  // namespace
