// The reward tests' fixture: own settings and data folders, a scene with the ad service, fresh reward flags, and
// popups made of bare objects.
#pragma once

#include <chrono>
#include <string>

#include "core/AdsC.h"
#include "core/CoreHarness.h"
#include "core/GameConstan.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "map/FreeCoinGem.h"
#include "map/RewardPopUp.h"
#include "platform/DateTime.h"
#include "platform/Reachability.h"

namespace test {

class RewardFixture : public CoreHarness {
protected:
    RewardFixture() {
        GameConstan::watchAds = GameConstan::ClosePupupRewardAdsFreeMenu = false;
        GameConstan::isGemReward = GameConstan::isHeartReward = false;
        GameConstan::Earn1GemVideo = GameConstan::ClosePopupEarn1GemVideo = false;
        GameConstan::whenNoheart = false;
        RewardPopUp::numberReward = 0;
        RewardPopUp::isCoin = RewardPopUp::isGemVideo = false;
        FreeCoinGem::coinChoose = FreeCoinGem::gemChoose = false;
        AdsC::adsFree.clear();
        plat::Reachability::setInternetReachability(plat::NetworkReachability::ViaLocalAreaNetwork);
        addScene(0, "Scene", [](eng::Scene&) {});
        loadScene(0);
        if (!AdsC::instance) make("AdsC")->addComponent<AdsC>();
    }
    ~RewardFixture() override {
        plat::Reachability::setInternetReachability(plat::NetworkReachability::NotReachable);
    }

    // A hidden object under `parent` (a root when none).
    eng::GameObject* hiddenObject(const std::string& name, eng::GameObject* parent = nullptr) {
        eng::GameObject* o = parent ? parent->createChild(name) : make(name);
        o->setActive(false);
        return o;
    }
    eng::Text* textIn(eng::GameObject* parent, const std::string& name) {
        return parent->createChild(name)->addComponent<eng::Text>();
    }
    // A button with a picture child, so that its greyed look shows.
    eng::Button* buttonIn(eng::GameObject* parent, const std::string& name) {
        eng::GameObject* o = parent->createChild(name);
        o->createChild("Icon")->addComponent<eng::Image>();
        return o->addComponent<eng::Button>();
    }
    static bool greyed(eng::Button* b) {
        return !b->interactable && b->gameObject()->child(0)->getComponent<eng::Image>()->color.r == 0.5f;
    }
    // Stores a countdown that ends `seconds` from now.
    void storeCountdown(const StoredCountdown& c, double seconds) {
        plat::DateTime now = plat::DateTime::now();
        store().setInt(c.flag, 1);
        store().setString(c.start, plat::oaDateToText(now.toOADate()));
        plat::DateTime end{now.t + std::chrono::milliseconds(static_cast<long long>(seconds * 1000))};
        store().setString(c.end, plat::oaDateToText(end.toOADate()));
    }
    int coins() { return GameConstan::GetCoin(); }
    int gems() { return GameConstan::GetGem(); }
};

}  // namespace test
