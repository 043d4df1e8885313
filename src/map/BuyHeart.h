// The buy-life popup's video button and the life reward the ad service pays through it.
#pragma once

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "platform/DateTime.h"

class BuyHeart : public eng::Behaviour<BuyHeart> {
public:
    // The "Watch & Play" button.
    eng::Ref<eng::Button> watchVideoForHeart;
    // The life reward popup.
    eng::Ref<eng::GameObject> RewardHeartPopUp;
    // End of the life video's cooldown.
    plat::DateTime timeToWatchNextAd{};

    // With a connection, asks for a video with the reason "1heart".
    void watchAndPlay();
    // Called by the ad service on the object named "BuyHeart": one life through the reward popup, then a
    // 5-minute stored cooldown of the video button.
    void RewardCallBack();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override;
};
