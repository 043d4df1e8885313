// The map's free rewards, gifts and missions as a player meets them: taps on the real world map.
#include <gtest/gtest.h>

#include "MapFixture.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "engine/UiLayout.h"
#include "map/BuyHeart.h"
#include "map/FreeCoinGem.h"
#include "map/MisionManage.h"
#include "map/RewardPopUp.h"
#include "map/watchVideoForEarn.h"
#include "platform/Reachability.h"
#include "support/HeldVideo.h"

namespace {

// Taps through the map's free videos, social page rewards, missions and gifts, and checks both the
// popup shown and the wallet. A reward from a video or the social page is first shown in a reward
// popup and reaches the wallet only when collected. Flags and amounts live in static fields that
// outlast a scene, while cooldowns, visits and the wallet live in the settings store, so both have
// to be reset between cases. Videos pay without a presenter; a test that needs a video to stay on
// screen installs the held one. An empty store counts as 3 gems and no coins.
class MapRewardsTest : public test::MapFixture {
protected:
    // Runs after MapFixture's constructor and clears the reward statics which that one leaves
    // alone.
    MapRewardsTest() {
        GameConstan::isGemReward = GameConstan::isHeartReward = false;
        GameConstan::Earn1GemVideo = GameConstan::ClosePupupRewardAdsFreeMenu = false;
        FreeCoinGem::coinChoose = FreeCoinGem::gemChoose = false;
        RewardPopUp::numberReward = 0;
        RewardPopUp::isGemVideo = false;
        watchVideoForEarn::numberReward = 0;
        plat::Reachability::setInternetReachability(plat::NetworkReachability::ViaLocalAreaNetwork);
        // Each map opening adds to this count and the twentieth brings a gift. Starting at 1 keeps
        // gifts from covering the buttons in the other tests.
        store().setInt("myRewards", 1);
    }
    // The video service is shared, while held dies with this fixture. The presenter is therefore
    // taken away, and a video still on screen ended, before the members are destroyed.
    ~MapRewardsTest() override {
        AdsC::rewardedVideo().setPresenter(nullptr);
        held.finish();
        plat::Reachability::setInternetReachability(plat::NetworkReachability::NotReachable);
    }
    // The map, with the ad service the start-up scene would have left running.
    void openMap(int map) {
        // Hides the base version instead of overriding it, so the qualified name is needed to
        // avoid calling itself. The ad service is made only when none is left from an earlier
        // opening.
        MapFixture::openMap(map);
        if (!AdsC::instance) make("AdsC")->addComponent<AdsC>();
    }
    // Taps and lets the popups' tweens end.
    void tapAndWait(std::string_view path) {
        ASSERT_TRUE(tap(path));
        step(0.3);
    }
    // For objects reached by pointer, such as the mission rows; it taps the middle of the object
    // on screen.
    void tapOn(eng::GameObject* o) { tap(eng::UiLayout::screenCenter(o->transform())); }
    int coins() { return GameConstan::GetCoin(); }
    int gems() { return GameConstan::GetGem(); }
    // What the free rewards' reward popup shows.
    std::string amount() { return find("Canvas/RewardPopUp/Panel/textNumber")->getComponent<eng::Text>()->text; }

    test::HeldVideo held;
};

TEST_F(MapRewardsTest, TheFreeVideoOfTheCoinsTabPaysAHundredCoinsOnCollectThenRests) {
    openMap(1);
    tapAndWait("Canvas/btnFreeRewards");
    ASSERT_TRUE(shown("Canvas/FreeCoinGem"));
    // The popup opens on the gems tab, so the coins tab has to be chosen first.
    tapAndWait("Canvas/FreeCoinGem/Panel/btnTabCoins");
    ASSERT_TRUE(shown("Canvas/FreeCoinGem/Panel/panelCoinFree"));
    EXPECT_FALSE(shown("Canvas/FreeCoinGem/Panel/panelGemFree"));
    tapAndWait("Canvas/FreeCoinGem/Panel/panelCoinFree/Row1/btnWatch");
    ASSERT_TRUE(shown("Canvas/RewardPopUp"));
    EXPECT_EQ(find("Canvas/RewardPopUp/Panel/textNumber")->getComponent<eng::Text>()->text, "x 100");
    // The popup already promises 100 coins, but the wallet stays at 0 until the collect button is
    // pressed.
    EXPECT_EQ(coins(), 0);
    tapAndWait("Canvas/RewardPopUp/Panel/btnCollect");
    EXPECT_FALSE(shown("Canvas/RewardPopUp"));
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(bar()->txtCoins->text, "100");
    // The cooldown starts with this reward: the countdown appears and the watch button stays
    // visible but cannot be pressed.
    EXPECT_TRUE(shown("Canvas/FreeCoinGem/Panel/TimeWatchAds"));
    EXPECT_FALSE(find("Canvas/FreeCoinGem/Panel/panelCoinFree/Row1/btnWatch")->getComponent<eng::Button>()->interactable);
    tapAndWait("Canvas/FreeCoinGem/Panel/btnClose");
    EXPECT_FALSE(shown("Canvas/FreeCoinGem"));
}

TEST_F(MapRewardsTest, TheSocialPageRewardAndAVideoWatchedWithinItsSecondAreBothShownAndPaid) {
    struct Case {
        const char* name;
        bool coinsTab;
        double collectAt;      // seconds after the social page tap at which the video's reward is collected; 0: later
        const char* shown;     // the reward popup's amount once the social page reward came
        int coins, gems;       // paid in all
    };
    // The video pays 100 coins or 1 gem and the page 100 coins or 2 gems. Uncollected, the two add
    // up in one popup, giving "x 200" or "x 3". In the last row the video's gem is collected
    // first, so the popup must show again with only the page's "x 2", and the total is still 3.
    const Case cases[] = {
        {"gems, both in one popup", false, 0, "x 3", 0, 3},
        {"coins, both in one popup", true, 0, "x 200", 200, 0},
        {"gems, the video's collected as the page's comes", false, 0.85, "x 2", 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Also wipes what the constructors stored, so the visit count and the tutorial marks are
        // written again below.
        store().deleteAll();
        store().setInt("myRewards", 1);
        store().setInt("Levels", 1);
        test::storeMapTutorialsDone(store());
        // These two statics keep their values from the row before; an empty store does not clear
        // them.
        GameConstan::watchAds = false;
        FreeCoinGem::coinChoose = false;
        openMap(1);
        tapAndWait("Canvas/btnFreeRewards");
        const std::string tab =
            std::string("Canvas/FreeCoinGem/Panel/") + (c.coinsTab ? "panelCoinFree" : "panelGemFree");
        if (c.coinsTab) tapAndWait("Canvas/FreeCoinGem/Panel/btnTabCoins");
        ASSERT_TRUE(tap(tab + "/Row2/btnVisit"));
        // The timeline runs from the visit tap: the video is tapped at 0.5 seconds and its reward
        // is checked at 0.6, before the page's reward arrives.
        step(0.5);
        ASSERT_TRUE(tap(tab + "/Row1/btnWatch"));
        step(0.1);
        ASSERT_TRUE(shown("Canvas/RewardPopUp"));
        EXPECT_EQ(amount(), c.coinsTab ? "x 100" : "x 1");
        if (c.collectAt > 0) {
            // 0.6 seconds have already passed, so a collect time of 0.85 needs 0.25 more. The
            // popup is then still closing when the page's reward comes.
            step(c.collectAt - 0.6);
            ASSERT_TRUE(tap("Canvas/RewardPopUp/Panel/btnCollect"));
        }
        step(0.8);  // the page's reward has come
        ASSERT_TRUE(shown("Canvas/RewardPopUp"));
        EXPECT_EQ(amount(), c.shown);
        tapAndWait("Canvas/RewardPopUp/Panel/btnCollect");
        EXPECT_FALSE(shown("Canvas/RewardPopUp"));
        EXPECT_EQ(coins(), c.coins);
        // The 3 gems of an empty store are not part of the reward.
        EXPECT_EQ(gems() - 3, c.gems);
    }
}

TEST_F(MapRewardsTest, WithNoVideoReadyEachVideoButtonLeavesItsPopupAsItWas) {
    struct Case {
        const char* name;
        const char* open;  // the map button that opens the popup
        const char* popup;
        const char* watch;
    };
    const Case cases[] = {
        {"free video", "Canvas/btnFreeRewards", "Canvas/FreeCoinGem", "Canvas/FreeCoinGem/Panel/panelGemFree/Row1/btnWatch"},
        {"one-gem video", "Canvas/TopBar/btnWatchAds", "Canvas/WatchAd", "Canvas/WatchAd/Panel/btnWatch"},
        {"life video", "Canvas/TopBar/Lives/btnAddHeart", "Canvas/BuyHeart", "Canvas/BuyHeart/Panel/btnWatch"},
    };
    // Below the full 5, so a life paid by mistake would show in the final count.
    store().setInt("PlayerHeart", 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openMap(1);
        // A video already on screen leaves none ready.
        AdsC::rewardedVideo().setPresenter(&held);
        // The held presenter keeps this video running, so the button tapped next finds none to
        // show.
        AdsC::rewardedVideo().show(plat::RewardedVideo::kPlacement);
        tapAndWait(c.open);
        ASSERT_TRUE(shown(c.popup));
        tapAndWait(c.watch);
        EXPECT_TRUE(shown(c.popup));
        EXPECT_FALSE(shown("Canvas/RewardPopUp") || shown("Canvas/VideoReward"));
        // A flag raised here would let a later step pay for a video nobody saw.
        EXPECT_FALSE(GameConstan::watchAds || GameConstan::isGemReward || GameConstan::isHeartReward);
        // Ends the blocking video before the next row starts its own.
        held.finish();
        AdsC::rewardedVideo().setPresenter(nullptr);
    }
    EXPECT_EQ(gems(), 3);
    EXPECT_EQ(GameConstan::GetHeart(), 3);
}

TEST_F(MapRewardsTest, TheTopBarsVideoPaysAGemAndItsButtonRestsUntilTheCooldownEnds) {
    openMap(1);
    tapAndWait("Canvas/TopBar/btnWatchAds");
    ASSERT_TRUE(shown("Canvas/WatchAd"));
    tapAndWait("Canvas/WatchAd/Panel/btnWatch");
    EXPECT_FALSE(shown("Canvas/WatchAd"));
    ASSERT_TRUE(shown("Canvas/VideoReward"));
    EXPECT_TRUE(shown("Canvas/VideoReward/Panel/iconFirst")) << "the gem icon";
    // The button is gone as soon as the video has been watched, even though the gem is not
    // collected yet.
    EXPECT_FALSE(shown("Canvas/TopBar/btnWatchAds"));
    tapAndWait("Canvas/VideoReward/Panel/btnCollect");
    EXPECT_EQ(gems(), 4);
    EXPECT_TRUE(store().hasKey("show ads VideoEarn1Gem"));
    EXPECT_FALSE(shown("Canvas/TopBar/btnWatchAds"));
    EXPECT_TRUE(shown("Canvas/TopBar/DelayTimePopup"));

    // Moves the stored end of the cooldown into the past. The date is a number of days, so
    // subtracting 1 means yesterday, and the next frame gives the button back.
    store().setString("reactivatestartVideoEarn1Gem", plat::oaDateToText(plat::DateTime::now().toOADate() - 1));
    frames(1);
    ASSERT_TRUE(shown("Canvas/TopBar/btnWatchAds"));
    tapAndWait("Canvas/TopBar/btnWatchAds");
    EXPECT_TRUE(shown("Canvas/WatchAd")) << "the button works again";
}

TEST_F(MapRewardsTest, AVideoCountdownNeverReadsZeroWhileItsButtonStillRests) {
    struct Case {
        const char* name;
        // Refers to the countdown the game itself uses, so the test writes the same store keys and
        // can ask it whether it is still running.
        const StoredCountdown& countdown;
        const char* open;  // the button that shows it; none for the top bar's
        const char* time;
    };
    const Case cases[] = {
        {"one-gem video", TopBarMap::gemVideo, nullptr, "Canvas/TopBar/TimeWatchAds"},
        {"free video", FreeCoinGem::freeVideo, "Canvas/btnFreeRewards", "Canvas/FreeCoinGem/Panel/TimeWatchAds"},
        {"life video", BuyHeart::lifeVideo, "Canvas/TopBar/Lives/btnAddHeart",
         "Canvas/BuyHeart/Panel/TimeWatchAdsForHeart"},
    };
    // Writes start, end and running flag directly, which puts a countdown at any distance from its
    // end without waiting through the cooldown.
    auto endIn = [&](const StoredCountdown& c, int milliseconds) {
        const plat::DateTime now = plat::DateTime::now();
        const plat::DateTime end{now.t + std::chrono::milliseconds(milliseconds)};
        store().setString(c.start, plat::oaDateToText(now.toOADate()));
        store().setString(c.end, plat::oaDateToText(end.toOADate()));
        store().setInt(c.flag, 1);
    };
    store().setInt("PlayerHeart", 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openMap(1);
        // The display rounds up: 600 milliseconds left read "00:01", where cutting off the
        // fraction would read "00:00" on a button that still rests.
        endIn(c.countdown, 600);
        if (c.open) tapAndWait(c.open);
        frames(1);
        ASSERT_TRUE(shown(c.time));
        EXPECT_EQ(find(c.time)->getComponent<eng::Text>()->text, "00:01") << "under a second left";
        // The end is one millisecond past while the flag still says running, so the frame itself
        // has to notice the end and clear the countdown.
        endIn(c.countdown, -1);
        frames(1);
        EXPECT_FALSE(shown(c.time)) << "the first frame past its end gives the button back";
        EXPECT_FALSE(c.countdown.running());
    }
}

TEST_F(MapRewardsTest, AtNoLivesTheLifeVideoPaysALifeAndOpensTheLevelThatWasPicked) {
    store().setInt("Levels", 10);
    store().setInt("PlayerHeart", 0);
    openMap(1);
    ASSERT_TRUE(tap("Canvas/Viewport/Offset/Grid/Level6"));
    step(0.3);
    ASSERT_TRUE(shown("Canvas/BuyHeart"));
    tapAndWait("Canvas/BuyHeart/Panel/btnWatch");
    ASSERT_TRUE(shown("Canvas/VideoReward"));
    EXPECT_TRUE(shown("Canvas/VideoReward/Panel/iconSecond")) << "the heart icon";
    tapAndWait("Canvas/VideoReward/Panel/btnCollect");
    // The video pays a single life, unlike the purchase, which fills up to 5. One is enough to
    // open the level picked before.
    EXPECT_EQ(GameConstan::GetHeart(), 1);
    EXPECT_TRUE(shown("Canvas/LevelScreen"));
    EXPECT_EQ(GameSetting::Num_Levels, 6);
    EXPECT_FALSE(GameConstan::whenNoheart);
}

TEST_F(MapRewardsTest, TheMissionsBoardListsTheShippedMissionsAndPaysAClaimOnce) {
    openMap(1);
    tapAndWait("Canvas/btnMission");
    ASSERT_TRUE(shown("Canvas/Missions"));
    eng::GameObject* grid = find("Canvas/Missions/Panel/Grid");
    ASSERT_EQ(grid->childCount(), 10u);
    EXPECT_EQ(GameConstan::getNumberMission(), 2) << "the two welcome missions ship claimable";
    MissionInfo* first = grid->child(0)->getComponent<MissionInfo>();
    EXPECT_EQ(first->txtMissionName->text, "Mission: Warm Welcome");
    ASSERT_TRUE(first->btnClaim_On->activeSelf());
    // Claiming pays directly, with no reward popup in between, and lowers the claimable count from
    // 2 to 1.
    tapOn(first->btnClaim_On.get());
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(gems(), 5);
    EXPECT_FALSE(first->btnClaim_On->activeSelf());
    EXPECT_EQ(GameConstan::getNumberMission(), 1);
    tapAndWait("Canvas/Missions/Panel/btnClose");
    EXPECT_FALSE(shown("Canvas/Missions"));

    // Loads the map again to show that the badge still counts only the unclaimed mission.
    openMap(1);
    EXPECT_EQ(find("Canvas/btnMission/Badge/textMission")->getComponent<eng::Text>()->text, "1");
}

TEST_F(MapRewardsTest, TheTwentiethMapVisitBringsAGiftAndAnOpenPopupTakesTheTapsMeantForTheMap) {
    // The first opening makes this 19 and brings nothing, the second makes it 20 and brings the
    // gift.
    store().setInt("myRewards", 18);
    store().setInt("Levels", 10);
    openMap(1);
    EXPECT_FALSE(shown("Canvas/GiftCoins") || shown("Canvas/GiftGem"));
    openMap(1);
    // Either gift may come, so the test reads which one it got. The check after it demands exactly
    // one of the two.
    const bool coinsGift = shown("Canvas/GiftCoins");
    ASSERT_NE(coinsGift, shown("Canvas/GiftGem"));
    // The gift covers the map: a tap on a level button goes to the gift's dim.
    ASSERT_TRUE(tap("Canvas/Viewport/Offset/Grid/Level6"));
    EXPECT_FALSE(shown("Canvas/LevelScreen"));
    const int coins0 = coins(), gems0 = gems();
    tapAndWait(coinsGift ? "Canvas/GiftCoins/Panel/btnCollect" : "Canvas/GiftGem/Panel/btnCollect");
    // Compared with the amounts before collecting: 500 coins for one gift, 1 gem for the other,
    // and nothing in the other currency.
    EXPECT_EQ(coins() - coins0, coinsGift ? 500 : 0);
    EXPECT_EQ(gems() - gems0, coinsGift ? 0 : 1);
    EXPECT_FALSE(shown("Canvas/GiftCoins") || shown("Canvas/GiftGem"));
}

}  // namespace
