// The one-gem video popup's request and reward.
#include "map/WatchAd.h"

#include "core/AdsC.h"
#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "core/SoundManager.h"
#include "engine/MethodTable.h"
#include "engine/RefRemap.h"
#include "map/PopupScale.h"
#include "platform/Log.h"
#include "platform/Reachability.h"

// Leads from the watch button to the reward popup. WatchVideo asks for an ad under a reason, and
// RewardGemForVideo later marks a gem as due and swaps this popup for the reward popup. No gem is
// added here: VideoReward::payGem does that when the reward popup closes.
void WatchAd::onEnable() {
    PopupScale::open(gameObject());
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClick();
}

void WatchAd::WatchVideo() {
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClick();
    plat::Log::info("it's show ads here");
    // Without a connection the popup goes at once, without the closing animation of PopupScale,
    // and the no-internet popup takes its place.
    if (plat::Reachability::internetReachability() == plat::NetworkReachability::NotReachable) {
        gameObject()->setActive(false);
        GameSetting::showNoInternetPopup();
        plat::Log::info("no internet");
        return;
    }
    AdsC::showRewardFor("free1gem");
}

void WatchAd::RewardGemForVideo() {
    // Both flags are set before the reward popup is shown, because watchVideoForEarn reads them in
    // onEnable to choose its icon. Clearing the life flag keeps a leftover one from being paid
    // along with the gem.
    GameConstan::isGemReward = true;
    GameConstan::isHeartReward = false;
    gameObject()->setActive(false);
    if (eng::GameObject* popup = ReWardPopUp.get()) popup->setActive(true);
    // Tells payGem that this gem came from the one-gem video, so that closing the reward popup
    // also asks for the cooldown.
    GameConstan::Earn1GemVideo = true;
    if (eng::Button* button = WatchAdsPopup.get()) {
        button->gameObject()->setActive(false);
        button->setEnabled(false);
    }
}

void WatchAd::Closed() {
    PopupScale::close(gameObject());
    if (SoundManager* sound = SoundManager::instance()) sound->SoundButtonClosed();
}

bool WatchAd::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<WatchAd> table{{"WatchVideo", &WatchAd::WatchVideo},
                                                 {"RewardGemForVideo", &WatchAd::RewardGemForVideo},
                                                 {"Closed", &WatchAd::Closed}};
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}

void WatchAd::remapRefs(eng::RefRemap& r) {
    r(ReWardPopUp);
    r(WatchAdsPopup);
}
