// The free coins and gems popup: the free video by tab, readiness and cooldown; the cooldown on screen; the social
// page reward; and the reward popup that pays once on its close button.
#include <gtest/gtest.h>

#include "RewardFixture.h"
#include "support/HeldVideo.h"

namespace {

using test::HeldVideo;

// Follows a free reward from the button press to the payment and into the cooldown. A finished
// video or the social page button opens the reward popup, closing that popup pays, and after a
// video the free popup's next frame starts the rest, greys the video buttons and shows the time.
// The rest lives both in the store and in the static GameConstan::watchAds, and the chosen tab is
// static too, so cases set these up before the popup opens. The popups are wired by hand, and
// coins and gems are compared with their amounts before the press.
class FreeRewardsTest : public test::RewardFixture {
protected:
    // The presenter is taken out while `held` still exists, since members are destroyed only after
    // this body. Otherwise the video service, which outlives the test, would keep a pointer to a
    // dead object. A video still held is then ended.
    ~FreeRewardsTest() override {
        AdsC::rewardedVideo().setPresenter(nullptr);
        held.finish();
    }

    // The popup as the map holds it, hidden, with its reward popup beside it.
    void build() {
        // Both objects start hidden, so no activation code runs before the buttons, texts and
        // icons it may use are set.
        eng::GameObject* root = hiddenObject("FreeCoinGem");
        free = root->addComponent<FreeCoinGem>();
        free->watchVideoCoinButton = buttonIn(root, "coinVideo");
        free->watchVideoGemButon = buttonIn(root, "gemVideo");
        free->coinTwitterButton = buttonIn(root, "coinSocial");
        free->gemTwitterButton = buttonIn(root, "gemSocial");
        free->TimeWatchAds = textIn(root, "TimeWatchAds");
        eng::GameObject* panel = hiddenObject("RewardPopUp");
        reward = panel->addComponent<RewardPopUp>();
        reward->textNumber = textIn(panel, "textNumber");
        reward->iconCoin = panel->createChild("iconCoin");
        reward->iconGem = panel->createChild("iconGem");
        free->reWardPopUp = panel;
    }
    // Activation alone is not enough: the cooldown is looked at in the popup's frames, so one is
    // run before anything is checked.
    void open() {
        free->gameObject()->setActive(true);
        frames(1);
    }
    bool rewardShown() const { return reward->gameObject()->activeSelf(); }
    bool timeShown() const { return free->TimeWatchAds->gameObject()->activeSelf(); }

    HeldVideo held;
    FreeCoinGem* free = nullptr;
    RewardPopUp* reward = nullptr;
};

TEST_F(FreeRewardsTest, TheFreeVideoPaysItsTabOnceOnTheCloseButtonThenRests) {
    enum class Tab { None, Coins, Gems };
    enum class Rest { None, Running, Ended };
    struct Case {
        const char* name;
        Tab tab;
        bool ready;
        Rest rest;
        int coins, gems;  // paid
    };
    // The last two columns are what a press pays. Rows with 0 and 0 are the refused presses, and
    // the test expects no reward popup for them.
    const Case cases[] = {
        {"no tab chosen pays a gem", Tab::None, true, Rest::None, 0, 1},
        {"coins tab", Tab::Coins, true, Rest::None, 100, 0},
        {"gems tab", Tab::Gems, true, Rest::None, 0, 1},
        {"no video ready", Tab::Coins, false, Rest::None, 0, 0},
        {"during the cooldown", Tab::Coins, true, Rest::Running, 0, 0},
        {"after the cooldown", Tab::Coins, true, Rest::Ended, 100, 0},
        {"gems after the cooldown", Tab::Gems, true, Rest::Ended, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Scene and store are made fresh for each row, so that neither a popup nor a countdown
        // from the previous row carries over.
        loadScene(0);
        store().deleteAll();
        GameConstan::watchAds = c.rest != Rest::None;
        // The stored end moment lies 120 seconds ahead for a running rest and one second back for
        // one that is over, which opening the popup then clears.
        if (c.rest != Rest::None) storeCountdown(FreeCoinGem::freeVideo, c.rest == Rest::Running ? 120 : -1);
        build();
        if (c.tab == Tab::Coins) free->ChooseFreeCoin();
        if (c.tab == Tab::Gems) free->ChooseFreeGem();
        open();
        // "Not ready" is staged by giving the service a presenter that holds its video and
        // starting one, so the service is busy when the button is pressed. Without a presenter the
        // video completes within the press, and the reward popup can be checked straight after it.
        AdsC::rewardedVideo().setPresenter(c.ready ? nullptr : &held);
        if (!c.ready) AdsC::rewardedVideo().show(plat::RewardedVideo::kPlacement);
        const int coins0 = coins(), gems0 = gems();

        free->watchVideoButton();
        const bool paid = c.coins + c.gems > 0;
        ASSERT_EQ(rewardShown(), paid);
        held.finish();
        if (paid) {
            EXPECT_EQ(reward->textNumber->text, c.coins ? "x 100" : "x 1");
            EXPECT_EQ(reward->iconCoin->activeSelf(), c.coins > 0);
            EXPECT_TRUE(greyed(free->watchVideoCoinButton.get()));
            EXPECT_EQ(coins(), coins0) << "nothing is paid before the close";
            reward->ClosedPopup();
            // The popup is still visible while it shrinks, so a second press can land here. It
            // must not pay again.
            reward->ClosedPopup();  // during the closing tween
            // Outlasts the closing tween and also gives the free popup the frames in which it
            // notices the close and starts the rest.
            step(0.3);
            EXPECT_FALSE(rewardShown());
        }
        EXPECT_EQ(coins() - coins0, c.coins);
        EXPECT_EQ(gems() - gems0, c.gems);
        // A paid video starts the rest on the popup's next frame; an unpaid one leaves things as they were.
        EXPECT_EQ(store().hasKey("show ads"), paid || c.rest == Rest::Running);
        EXPECT_EQ(GameConstan::watchAds, paid || c.rest == Rest::Running);
        // The close raised this flag to ask for a rest. Finding it down shows that the free popup
        // took the request, so a later frame can't start the rest again.
        EXPECT_FALSE(GameConstan::ClosePupupRewardAdsFreeMenu);
        EXPECT_EQ(greyed(free->watchVideoGemButon.get()), paid || c.rest == Rest::Running);
        EXPECT_EQ(timeShown(), paid || c.rest == Rest::Running);
    }
}

TEST_F(FreeRewardsTest, TheRestShowsItsTimeWhilstThePopupIsOpenAndEndsOnItsFirstFrameAfterTheEnd) {
    build();
    open();
    GameConstan::watchAds = true;
    storeCountdown(FreeCoinGem::freeVideo, 65.5);
    frames(1);
    EXPECT_EQ(free->TimeWatchAds->text, "01:06");  // 65.5 s: the 66th second has begun
    EXPECT_TRUE(timeShown());
    EXPECT_TRUE(greyed(free->watchVideoCoinButton.get()));

    // It ran out while the popup was closed; it ends on the first frame of the next opening.
    free->ClosedPopup();
    step(0.3);
    // Puts the end five seconds into the past while the popup is closed. The three frames that
    // follow leave the keys in place, because the check belongs to the popup's own frames.
    storeCountdown(FreeCoinGem::freeVideo, -5);
    frames(3);
    EXPECT_TRUE(store().hasKey("show ads")) << "nothing runs the rest while the popup is closed";
    open();
    // The rest is stored under three keys that go together, along with the static flag.
    for (const char* key : {"show ads", "startTimeVideoAds", "reactivateVideoAdsTime"})
        EXPECT_FALSE(store().hasKey(key)) << key;
    EXPECT_FALSE(GameConstan::watchAds);
    EXPECT_FALSE(timeShown());
    EXPECT_TRUE(free->watchVideoCoinButton->interactable);
    // Greying also tints the button's child picture, so making the button interactable again is
    // not enough; the colour has to return to full.
    EXPECT_EQ(free->watchVideoCoinButton->gameObject()->child(0)->getComponent<eng::Image>()->color.r, 1.0f);

    // An end moment that does not read as one ends the rest too.
    GameConstan::watchAds = true;
    storeCountdown(FreeCoinGem::freeVideo, 60);
    // Only the end moment is spoilt, after a valid countdown of 60 seconds was stored. The rest
    // can therefore end only because the text can't be read, not because time ran out.
    store().setString("reactivateVideoAdsTime", "soon");
    frames(1);
    EXPECT_FALSE(store().hasKey("show ads"));
    EXPECT_FALSE(GameConstan::watchAds);
}

TEST_F(FreeRewardsTest, TheSocialPageRewardComesASecondLaterByTabOnceEverAndStartsNoRest) {
    struct Case {
        const char* name;
        bool coinsTab;
        int coins, gems;
    };
    // The amounts differ from the video's: 2 gems here against 1, while the coins tab pays 100 in
    // both.
    const Case cases[] = {{"no tab", false, 0, 2}, {"coins tab", true, 100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadScene(0);
        store().deleteAll();
        // A static field that clearing the store does not reach, so each row sets it, the "no tab"
        // row included.
        FreeCoinGem::coinChoose = c.coinsTab;
        build();
        open();
        const int coins0 = coins(), gems0 = gems();
        free->TwitterButton();
        EXPECT_TRUE(greyed(free->coinTwitterButton.get()));
        EXPECT_TRUE(greyed(free->gemTwitterButton.get()));
        free->ClosedPopup();  // whatever the player does meanwhile
        // 0.9 and then 0.2 seconds bracket the one-second delay: nothing at 0.9, the reward at
        // 1.1. The free popup is closed by then, so the delayed call must not depend on its being
        // open.
        step(0.9);
        EXPECT_FALSE(rewardShown());
        step(0.2);
        ASSERT_TRUE(rewardShown());
        EXPECT_TRUE(store().hasKey("Twitter"));
        reward->ClosedPopup();
        step(0.3);
        EXPECT_EQ(coins() - coins0, c.coins);
        EXPECT_EQ(gems() - gems0, c.gems);
        frames(1);
        EXPECT_FALSE(store().hasKey("show ads")) << "the social reward asks for no rest";
    }
    // A popup made afresh, as on the next map visit, shows the social buttons used.
    loadScene(0);
    // The store is not cleared this time, so the "Twitter" key from the last row is still there
    // for the new popup to read.
    build();
    open();
    EXPECT_TRUE(greyed(free->coinTwitterButton.get()));
}

TEST_F(FreeRewardsTest, TheRewardPopupPaysOnlyOnItsCloseButtonAndOnlyOnceForEachReward) {
    build();
    FreeCoinGem::coinChoose = true;
    RewardPopUp::numberReward = 100;
    RewardPopUp::isGemVideo = true;
    // Shown and hidden with no press on the close button. A payment tied to hiding would show up
    // in the check below.
    reward->gameObject()->setActive(true);
    reward->gameObject()->setActive(false);
    EXPECT_EQ(coins(), 0) << "hiding the popup pays nothing";

    reward->gameObject()->setActive(true);
    reward->ClosedPopup();
    // Checked before any time passes: the coins arrive with the press, not when the tween ends.
    EXPECT_EQ(coins(), 100);
    EXPECT_TRUE(GameConstan::ClosePupupRewardAdsFreeMenu);
    reward->ClosedPopup();
    step(0.3);
    reward->gameObject()->setActive(true);  // shown again with no new reward
    // The first close used up the reward and left the static amount at 0, so this popup shows "x
    // 0" and its close adds nothing to the 100.
    reward->ClosedPopup();
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(reward->textNumber->text, "x 0");
}

}  // namespace
