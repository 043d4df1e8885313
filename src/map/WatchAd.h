// The one-gem video popup: asks the ad service for a video and, when it is paid, opens its video reward popup.
#pragma once

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class WatchAd : public eng::Behaviour<WatchAd> {
public:
    // The video reward popup this one opens.
    eng::Ref<eng::GameObject> ReWardPopUp;
    // The button that offers the video; hidden once the gem is paid, until the map top bar ends its cooldown.
    eng::Ref<eng::Button> WatchAdsPopup;

    // The watch button: with a connection, asks for the video with the reason "free1gem".
    void WatchVideo();
    // Called by the ad service on the object named "WatchAd".
    void RewardGemForVideo();
    void Closed();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override;

protected:
    void onEnable() override;
};
