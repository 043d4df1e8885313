// The map top bar: coin and gem counters, its published instance, and the start of the life-refill countdown.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "platform/DateTime.h"

class TopBarMap : public eng::Behaviour<TopBarMap> {
public:
    // The bar last activated; reads as absent once its map scene is gone.
    static inline eng::Ref<TopBarMap> instance;
    // Set when the wallet starts the life-refill countdown; the bar schedules the notifications.
    static inline bool notificationHeart = false;
    // End moment of the running life-refill countdown.
    static inline plat::DateTime reactivateTimeHeart{};

    // The counters the bar shows the balances in.
    eng::Ref<eng::Text> txtCoin;
    eng::Ref<eng::Text> txtGem;

    // Redraws the coin and gem counters from the wallet.
    void updateCoinGem();
    // Starts the 5-minute life-refill countdown, stored so that it runs across scenes and launches.
    static void TimeDelayheart();

    void remapRefs(eng::RefRemap& r) override;

protected:
    void onEnable() override;
};
