// The buy-more offer of a level (3 more customers or 30 more seconds): its published instance and gem count.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"
#include "engine/Text.h"

class NeedBuyCus : public eng::Behaviour<NeedBuyCus> {
public:
    // The offer last activated; reads as absent once its object is gone.
    static inline eng::Ref<NeedBuyCus> intance;

    // The counter the offer shows the gem balance in.
    eng::Ref<eng::Text> txtGem;

    // The lost screen, shown when the offer is declined.
    eng::Ref<eng::GameObject> GameLost;

    // Redraws the gem count from the wallet.
    void updateTextCoinGem();
    // Declines the offer: the lost screen opens.
    void Quit();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override;

protected:
    // Publishes the offer, shows the gem balance and pauses the level without stopping time.
    void onEnable() override;
};
