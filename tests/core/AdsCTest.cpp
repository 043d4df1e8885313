// The rewarded-video service: reward routing by object name, the saved exit moment, survival and duplicates.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/AdsC.h"
#include "core/GameConstan.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "map/BuyHeart.h"
#include "map/FreeCoinGem.h"
#include "map/RewardPopUp.h"
#include "map/WatchAd.h"
#include "platform/DateTime.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Reachability.h"
#include "platform/RewardedVideo.h"
#include "platform/SettingsStore.h"
#include "support/Harness.h"
#include "support/HeldVideo.h"

namespace {

using test::HeldVideo;

plat::SettingsStore& store() { return plat::SettingsStore::current(); }

// The reward flags, the reason and the coin choice are statics, so they outlive a test. The
// constructor puts them back before each test, and the destructor unhooks the presenter and
// finishes a video that a test left on screen.
class AdsCTest : public test::Harness {
protected:
    AdsCTest() {
        plat::Log::setQuiet(true);
        plat::Log::startCapture();
        AdsC::adsFree.clear();
        GameConstan::watchAds = GameConstan::Earn1GemVideo = false;
        GameConstan::isGemReward = GameConstan::isHeartReward = false;
        RewardPopUp::isGemVideo = false;
        FreeCoinGem::coinChoose = true;
        // Tests start with a connection, since the video buttons refuse to work without one. A
        // test about being offline sets that itself.
        plat::Reachability::setInternetReachability(plat::NetworkReachability::ViaLocalAreaNetwork);
        // Scene 0 is empty. Each test builds its objects by hand, and loading the scene again
        // clears the popups of the previous round.
        addScene(0, "Scene", [](eng::Scene&) {});
        loadScene(0);
    }
    ~AdsCTest() override {
        // The presenter may point at held, a member of this fixture, so it has to be taken back
        // before that member is destroyed.
        AdsC::rewardedVideo().setPresenter(nullptr);
        // A test may end with a video still held. Finishing it keeps the rule of one video at a
        // time from blocking the next test.
        held.finish();
        plat::Reachability::setInternetReachability(plat::NetworkReachability::NotReachable);
        plat::Log::stopCapture();
    }

    // The name can be chosen so that a second service can be told from the first with find().
    AdsC* service(const std::string& name = "AdsC") { return make(name)->addComponent<AdsC>(); }

    // A popup with its hidden reward popup and a video button, as the map scenes hold them.
    eng::GameObject* popup(const std::string& name, eng::GameObject*& reward, eng::Button*& button) {
        eng::GameObject* o = make(name);
        reward = o->createChild("reward");
        // Starts hidden, so finding it active after showReward() shows that the payment reached
        // this popup.
        reward->setActive(false);
        button = o->createChild("video")->addComponent<eng::Button>();
        return o;
    }

    // The three object names matter, because the service finds the object to pay by its name. Each
    // call also overwrites the member pointers, so after a scene reload it must run again before
    // they are read.
    void buildRewardTargets() {
        auto* w = popup("WatchAd", watchReward, watchButton)->addComponent<WatchAd>();
        w->ReWardPopUp = watchReward;
        w->WatchAdsPopup = watchButton;
        auto* f = popup("FreeCoinGem", coinReward, coinButton)->addComponent<FreeCoinGem>();
        f->reWardPopUp = coinReward;
        f->watchVideoCoinButton = coinButton;
        auto* h = popup("BuyHeart", heartReward, heartButton)->addComponent<BuyHeart>();
        h->RewardHeartPopUp = heartReward;
        h->watchVideoForHeart = heartButton;
    }

    // Once set as presenter, it keeps a video on screen until finish() is called.
    HeldVideo held;
    eng::GameObject *watchReward = nullptr, *coinReward = nullptr, *heartReward = nullptr;
    eng::Button *watchButton = nullptr, *coinButton = nullptr, *heartButton = nullptr;
};

TEST_F(AdsCTest, EachReasonPaysThroughItsOwnObjectOnly) {
    struct Case {
        const char* reason;
        int paid;  // 0 WatchAd, 1 FreeCoinGem, 2 BuyHeart, -1 none
    };
    // The last two rows are reasons that no object answers to, one unknown and one empty. They
    // must pay nothing.
    const Case cases[] = {{"free1gem", 0}, {"free100coins", 1}, {"1heart", 2}, {"2hearts", -1}, {"", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        loadScene(0);
        // The service survives loadScene(0), so the one from the previous round is reused. Adding
        // another would make a duplicate, which removes itself.
        AdsC* ads = AdsC::instance ? AdsC::instance.get() : service();
        buildRewardTargets();
        AdsC::adsFree = c.reason;
        // No presenter is set in this test, and the reward is expected as soon as the call
        // returns, without running a frame.
        ads->showReward();

        eng::GameObject* rewards[] = {watchReward, coinReward, heartReward};
        // For "1heart" paid is 2, so the third popup alone must be active. With -1 no index
        // matches and all three must stay hidden.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(rewards[i]->activeSelf(), i == c.paid) << "target " << i;
        EXPECT_EQ(GameConstan::Earn1GemVideo, c.paid == 0);
        EXPECT_EQ(GameConstan::watchAds, c.paid == 1);
        EXPECT_EQ(GameConstan::isHeartReward, c.paid == 2);
        EXPECT_EQ(store().hasKey("show ads VideoForHeart"), c.paid == 2);
        EXPECT_EQ(find("WatchAd") == nullptr, c.paid == 0) << "the one-gem popup closes itself";
        EXPECT_EQ(find("BuyHeart") == nullptr, c.paid == 2) << "the buy-life popup closes itself";
        EXPECT_EQ(AdsC::adsFree, c.reason) << "the reason is never cleared";

        // The service leaves the flags and the heart key set. Without this reset, Earn1GemVideo
        // from "free1gem" would still be true in the "free100coins" round, where it is expected to
        // be false.
        GameConstan::watchAds = GameConstan::Earn1GemVideo = GameConstan::isHeartReward = false;
        store().deleteAll();
    }
}

TEST_F(AdsCTest, TheFreeCoinsRewardNamesItsAmountAndGreysBothVideoButtonsOut) {
    AdsC* ads = service();
    buildRewardTargets();
    // The choice decides amount and kind together: true gives 100 with isCoin set, false gives 1
    // with isCoin clear.
    for (bool coins : {true, false}) {
        FreeCoinGem::coinChoose = coins;
        AdsC::adsFree = "free100coins";
        ads->showReward();
        EXPECT_EQ(RewardPopUp::numberReward, coins ? 100 : 1);
        EXPECT_EQ(RewardPopUp::isCoin, coins);
        EXPECT_TRUE(RewardPopUp::isGemVideo);
        EXPECT_FALSE(coinButton->interactable);
        coinReward->setActive(false);
    }
}

TEST_F(AdsCTest, AReasonLeftSetPaysAgainButNothingIsPaidWhileAVideoShows) {
    AdsC* ads = service();
    buildRewardTargets();
    AdsC::rewardedVideo().setPresenter(&held);
    AdsC::adsFree = "free100coins";
    ads->showReward();
    // The reward is already there while the first video is still held, so payment does not wait
    // for finish().
    EXPECT_TRUE(coinReward->activeSelf());

    // Hidden again by hand, so that another payment would be visible.
    coinReward->setActive(false);
    ads->showReward();
    EXPECT_FALSE(coinReward->activeSelf()) << "no video can be shown while one is on screen";

    held.finish();
    ads->showReward();
    EXPECT_TRUE(coinReward->activeSelf()) << "the same reason pays again";
}

TEST_F(AdsCTest, AMissingTargetPaysNothingAndSaysSo) {
    // No popups are built here, so the lookup by name fails. The log must quote the missing name
    // and the flag must stay clear.
    AdsC* ads = service();
    AdsC::adsFree = "1heart";
    ads->showReward();
    EXPECT_TRUE(plat::Log::contains("\"BuyHeart\""));
    EXPECT_FALSE(GameConstan::isHeartReward);
}

TEST_F(AdsCTest, VideoButtonsSetTheReasonOnlyWithAConnection) {
    service();
    buildRewardTargets();
    plat::Reachability::setInternetReachability(plat::NetworkReachability::NotReachable);
    find("BuyHeart")->getComponent<BuyHeart>()->watchAndPlay();
    find("WatchAd")->getComponent<WatchAd>()->WatchVideo();
    EXPECT_EQ(AdsC::adsFree, "");
    EXPECT_FALSE(heartReward->activeSelf());
    EXPECT_EQ(find("WatchAd"), nullptr) << "without a connection the one-gem popup closes";

    // Mobile data counts as a connection just as the local network does.
    plat::Reachability::setInternetReachability(plat::NetworkReachability::ViaCarrierData);
    find("BuyHeart")->getComponent<BuyHeart>()->watchAndPlay();
    EXPECT_EQ(AdsC::adsFree, "1heart");
    EXPECT_TRUE(heartReward->activeSelf());

    // This is the flag a "free100coins" payment sets. While it is set the button must leave the
    // reason alone, so "1heart" from the click above stays.
    GameConstan::watchAds = true;
    find("FreeCoinGem")->getComponent<FreeCoinGem>()->watchVideoButton();
    EXPECT_EQ(AdsC::adsFree, "1heart") << "a paid free video waits for its cooldown";
}

TEST_F(AdsCTest, TheExitMomentIsSavedAtPauseQuitDeactivationAndDestruction) {
    struct Case {
        const char* when;
        std::function<void(AdsC&)> trigger;
        bool saves;
    };
    const Case cases[] = {
        {"pause", [](AdsC&) { eng::Engine::get().applicationPause(true); }, true},
        {"resume", [](AdsC&) { eng::Engine::get().applicationPause(false); }, false},
        {"deactivation", [](AdsC& a) { a.gameObject()->setActive(false); }, true},
        {"destruction", [this](AdsC& a) { engine().destroy(a.gameObject()), frames(1); }, true},
        {"quit", [](AdsC&) { eng::Engine::get().applicationQuit(); }, true},  // last: nothing runs after a quit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        // The destruction round leaves no instance, so the next round makes a new service.
        AdsC* ads = AdsC::instance.get();
        if (!ads) ads = service();
        // The deactivation round leaves the object switched off. It is switched on again before
        // the key is deleted, so the next trigger starts from an active service.
        ads->gameObject()->setActive(true);
        store().deleteKey(AdsC::kDateOfExitKey);
        // The deletion is written out too. Otherwise the reopened store below could show a moment
        // saved in an earlier round.
        store().save();
        plat::DateTime before = plat::DateTime::now();
        c.trigger(*ads);
        std::string text = store().getString(AdsC::kDateOfExitKey);
        ASSERT_EQ(!text.empty(), c.saves);
        if (!c.saves) continue;
        auto moment = plat::DateTime::parseIso(text);
        ASSERT_TRUE(moment) << text;
        // A moment cut to whole seconds can lie before the reference: 05 against 05.7 gives -0.7,
        // hence the absolute value and the one-second margin.
        EXPECT_LE(std::abs(moment->secondsSince(before)), 1.0);
        // A second store on the same file sees what was written to disk, not what the running
        // store holds in memory.
        plat::SettingsStore reopened(plat::Paths::persistentDataPath() / "settings.db");
        EXPECT_EQ(reopened.getString(AdsC::kDateOfExitKey), text) << "the store is flushed";
    }
}

TEST_F(AdsCTest, TheQuitCommitsTheSettingsOnce) {
    AdsC* ads = service();
    store().setInt("coins", 7);
    // Counted after setInt, so the quit has a pending change to write. The coins and the exit
    // moment must share one commit, and destroying the object afterwards must not add another.
    const int before = store().commits();
    eng::Engine::get().applicationQuit();
    engine().destroy(ads->gameObject());
    frames(1);
    EXPECT_EQ(store().commits(), before + 1);
    plat::SettingsStore reopened(plat::Paths::persistentDataPath() / "settings.db");
    EXPECT_EQ(reopened.getInt("coins"), 7);
    EXPECT_FALSE(reopened.getString(AdsC::kDateOfExitKey).empty());
}

TEST_F(AdsCTest, AWakingServiceLoadsTheSavedMomentAndTakesTextThatIsNotADateTimeAsAbsent) {
    const std::string saved = plat::DateTime::now().toIsoText();
    // Each pair is the stored text and the value expected in DateOfExit. The fourth has the right
    // shape but an impossible month, day and hour.
    const std::pair<std::string, std::string> cases[] = {
        {saved, saved},
        {"", ""},
        {"27/12/2026 14:05:09", ""},
        {"2026-13-40T25:00:00+01:00", ""},
        {"yesterday", ""},
    };
    for (const auto& [stored, loaded] : cases) {
        SCOPED_TRACE(stored);
        loadScene(0);
        // Without this the new service could count as a duplicate of an earlier one.
        AdsC::instance.reset();
        store().setString(AdsC::kDateOfExitKey, stored);
        // A value that differs from each expected result, so an unreadable text must be seen to
        // clear the field, not just leave it alone.
        AdsC::DateOfExit = "stale";
        service();
        EXPECT_EQ(AdsC::DateOfExit, loaded);
        // Removal saves a fresh exit moment under the same key. Destroying at once puts that write
        // before the next round's setString, which then replaces it.
        if (AdsC* a = AdsC::instance.get()) engine().destroyImmediate(a->gameObject());
    }
    EXPECT_EQ(plat::DateTime::parseIso(saved)->toIsoText(), saved) << "round trip to the second";
}

TEST_F(AdsCTest, TheServiceSurvivesSceneLoadsAndADuplicateRemovesItselfAfterReloadingTheMoment) {
    addScene(1, "StartUp", [this](eng::Scene&) { service(); });
    addScene(2, "Other", [this](eng::Scene&) { service("AdsC copy"); });
    // Set to another value first, so the 60 read below must come from the service starting.
    time().targetFrameRate = 30;
    loadScene(1);
    AdsC* first = AdsC::instance.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(time().targetFrameRate, 60);

    // Stored after the first service woke, so DateOfExit can get this text only if a later wake
    // reads the store again.
    store().setString(AdsC::kDateOfExitKey, "2026-12-27T10:00:00+01:00");
    AdsC::DateOfExit.clear();
    engine().scenes().load(2);
    // The frames let the scene load take effect and the duplicate's removal be carried out.
    frames(2);
    EXPECT_EQ(engine().activeSceneName(), "Other");
    EXPECT_EQ(AdsC::instance.get(), first);
    EXPECT_EQ(find("AdsC"), first->gameObject());
    EXPECT_EQ(find("AdsC copy"), nullptr) << "the duplicate is gone";
    EXPECT_EQ(AdsC::DateOfExit, "2026-12-27T10:00:00+01:00") << "the duplicate's wake reloaded the moment";
    EXPECT_NE(store().getString(AdsC::kDateOfExitKey), "2026-12-27T10:00:00+01:00")
        << "and its removal saved the current one";
}

TEST_F(AdsCTest, RestoreLifesStoresFiveAndFlushes) {
    AdsC* ads = service();
    // One value below five and one already at five: the call sets the number to five and does not
    // add to it.
    for (int before : {2, 5}) {
        store().setInt("PlayerHeart", before);
        ads->RestoreLifes();
        plat::SettingsStore reopened(plat::Paths::persistentDataPath() / "settings.db");
        EXPECT_EQ(reopened.getInt("PlayerHeart"), 5);
    }
}

}  // namespace
