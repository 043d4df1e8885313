// The free coins-or-gem popup: its video button and the reward the ad service pays through it.
#pragma once

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class FreeCoinGem : public eng::Behaviour<FreeCoinGem> {
public:
    // The popup last shown.
    static inline eng::Ref<FreeCoinGem> instance;
    // The chosen tab: coins, else a gem.
    static inline bool coinChoose = false;

    // The reward panel (carries a RewardPopUp).
    eng::Ref<eng::GameObject> reWardPopUp;
    // The video buttons of the coins and the gems tab.
    eng::Ref<eng::Button> watchVideoCoinButton;
    eng::Ref<eng::Button> watchVideoGemButon;

    // The video button: unless a free video was already paid, asks for one with the reason "free100coins".
    void watchVideoButton();
    // Called by the ad service on the object named "FreeCoinGem": 100 coins or 1 gem through the reward panel.
    void RewardCallBack();
    // Greys the button's children out and stops it reacting.
    static void DisableButton(eng::Button* button);

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override;

protected:
    void onEnable() override;
};
