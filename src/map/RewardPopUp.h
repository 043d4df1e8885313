// The reward popup of the free coins and gems popup: it shows the amount and pays it when its close button is pressed.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "map/CloseOnce.h"

class RewardPopUp : public eng::Behaviour<RewardPopUp> {
public:
    // The reward waiting to be paid, set by whoever opens the popup; paying it sets it back to 0.
    static inline int numberReward = 0;
    // Coins, else gems.
    static inline bool isCoin = false;
    // The reward comes from the free video, so paying it asks for the video's cooldown.
    static inline bool isGemVideo = false;
    // The free-rewards popup's coin tab (`FreeCoinGem::coinChoose`), which sets isCoin when this popup opens.
    static inline bool coinChoose = false;

    eng::Ref<eng::Text> textNumber;
    eng::Ref<eng::GameObject> iconCoin;
    eng::Ref<eng::GameObject> iconGem;

    // The close button: pays the reward once, then closes.
    void ClosedPopup();
    // Shows a reward of `amount` on the popup object: added to the one it shows while it is open, else on the
    // popup opened again (also when it is closing), so no earned reward goes unpaid or unshown.
    static void showReward(eng::GameObject* popup, int amount);

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override;

protected:
    void onEnable() override;

private:
    void showAmount();

    CloseOnce close_;
};
