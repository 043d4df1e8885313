// The buy-more offer of a level (3 more customers or 30 more seconds for 2 gems): its goal text, the gem
// balance, and declining it, which loses the level.
#pragma once

#include "core/WalletListener.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"
#include "engine/Text.h"

class NeedBuyCus : public eng::Behaviour<NeedBuyCus, WalletListener> {
public:
    // The offer last activated; reads as absent once its object is gone.
    static inline eng::Ref<NeedBuyCus> intance;

    eng::Ref<eng::Text> txtCoins;  // the top bar's goal text
    eng::Ref<eng::Text> txtSpoon;  // the gem balance
    eng::Ref<eng::Image> icon;     // what the goal counts
    // The lost screen, shown when the offer is declined.
    eng::Ref<eng::GameObject> GameLost;

    // Redraws the gem count from the wallet.
    void updateTextCoinGem();
    // The wallet's gem announcement redraws the balance.
    void gemsChanged() override { updateTextCoinGem(); }
    // Declines the offer: the lost screen opens.
    void Quit();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override;

protected:
    // Publishes the offer, shows the goal and the gem balance and pauses the level without stopping time.
    void onEnable() override;
    void start() override;
};
