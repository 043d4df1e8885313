// The buy-life popup's video request and life reward.
#include "map/BuyHeart.h"

#include <chrono>

#include "core/AdsC.h"
#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "engine/MethodTable.h"
#include "engine/RefRemap.h"
#include "platform/Reachability.h"
#include "platform/SettingsStore.h"

void BuyHeart::watchAndPlay() {
    if (plat::Reachability::internetReachability() == plat::NetworkReachability::NotReachable) {
        GameSetting::showNoInternetPopup();
        return;
    }
    AdsC::showRewardFor("1heart");
}

void BuyHeart::RewardCallBack() {
    GameConstan::isGemReward = false;
    GameConstan::isHeartReward = true;
    plat::SettingsStore& store = plat::SettingsStore::current();
    store.setInt("show ads VideoForHeart", 1);
    gameObject()->setActive(false);
    if (eng::GameObject* popup = RewardHeartPopUp.get()) popup->setActive(true);
    if (eng::Button* button = watchVideoForHeart.get()) {
        if (eng::Graphic* picture = button->graphic()) picture->gameObject()->setActive(false);
        button->setEnabled(false);
    }
    plat::DateTime now = plat::DateTime::now();
    timeToWatchNextAd = plat::DateTime{now.t + std::chrono::minutes(5)};
    store.setString("startVideoForHeart", plat::oaDateToText(now.toOADate()));
    store.setString("reactivatestartVideoForHeartTime", plat::oaDateToText(timeToWatchNextAd.toOADate()));
}

bool BuyHeart::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<BuyHeart> table{{"watchAndPlay", &BuyHeart::watchAndPlay},
                                                  {"RewardCallBack", &BuyHeart::RewardCallBack}};
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}

void BuyHeart::remapRefs(eng::RefRemap& r) {
    r(watchVideoForHeart);
    r(RewardHeartPopUp);
}
