// The one-gem video on the upgrade screens, as on the map: the top bar's button opens its popup, the video pays a
// gem on Collect and the button rests.
#include <gtest/gtest.h>

#include "UpgradeFixture.h"
#include "core/AdsC.h"
#include "core/GameConstan.h"
#include "platform/Reachability.h"

namespace {

class UpgradeFreeGemTest : public test::UpgradeFixture {
protected:
    UpgradeFreeGemTest() {
        GameConstan::watchAds = GameConstan::isGemReward = GameConstan::isHeartReward = false;
        GameConstan::Earn1GemVideo = GameConstan::ClosePopupEarn1GemVideo = false;
        plat::Reachability::setInternetReachability(plat::NetworkReachability::ViaLocalAreaNetwork);
    }
    ~UpgradeFreeGemTest() override {
        plat::Reachability::setInternetReachability(plat::NetworkReachability::NotReachable);
    }
    void tapAndWait(std::string_view path) {
        ASSERT_TRUE(tap(path)) << path;
        step(0.3);
    }
};

TEST_F(UpgradeFreeGemTest, EveryUpgradeScreensFreeGemButtonPaysAGemThenRests) {
    constexpr int kLevel[] = {0, 5, 40, 100, 130, 180, 220, 260};
    for (int restaurant = 1; restaurant <= 7; ++restaurant) {
        SCOPED_TRACE(restaurant);
        store().deleteAll();
        setWallet(0, 3);
        openScreen(restaurant, kLevel[restaurant]);
        // The ad service the start-up scene leaves running.
        if (!AdsC::instance) make("AdsC")->addComponent<AdsC>();
        tapAndWait("Canvas/TopBar/btnWatchAds");
        ASSERT_TRUE(shown("Canvas/WatchAd"));
        tapAndWait("Canvas/WatchAd/Panel/btnWatch");
        ASSERT_TRUE(shown("Canvas/VideoReward"));
        tapAndWait("Canvas/VideoReward/Panel/btnCollect");
        EXPECT_EQ(GameConstan::GetGem(), 4);
        EXPECT_EQ(text("Canvas/TopBar/Gems/txtGems"), "4");
        EXPECT_TRUE(store().hasKey("show ads VideoEarn1Gem"));
        EXPECT_FALSE(shown("Canvas/TopBar/btnWatchAds"));
        EXPECT_TRUE(shown("Canvas/TopBar/DelayTimePopup"));
    }
}

}  // namespace
