// The map top bar: coins, gems and five life icons, the life refill (also for the time the program was closed),
// the buy-life button and the cooldown of the one-gem video.
#pragma once

#include <array>
#include <string>

#include "core/LifeRefill.h"
#include "core/StoredCountdown.h"
#include "core/WalletListener.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "platform/DateTime.h"

class TopBarMap : public eng::Behaviour<TopBarMap, WalletListener> {
public:
    // The bar last activated; reads as absent once its map scene is gone.
    static inline eng::Ref<TopBarMap> instance;
    // The life countdown the wallet starts (kept in core): its notification flag, end, length and keys.
    static inline bool& notificationHeart = LifeRefill::notificationHeart;
    static inline plat::DateTime& timeToDelayHeart = LifeRefill::timeToDelayHeart;
    static inline float& timeToDelayHeartF = LifeRefill::timeToDelayHeartF;
    static constexpr const StoredCountdown& lifeRefill = LifeRefill::lifeRefill;
    static constexpr StoredCountdown gemVideo{"show ads VideoEarn1Gem", "startVideoEarn1Gem",
                                              "reactivatestartVideoEarn1Gem"};

    eng::Ref<eng::Text> txtCoins;
    eng::Ref<eng::Text> txtGems;
    // The life icons, from the first life to the fifth, and their full and empty pictures.
    std::array<eng::Ref<eng::Image>, 5> Heart;
    std::string heart_on = "MapScreen/heart-on";
    std::string heart_off = "MapScreen/heart-off";
    eng::Ref<eng::Text> txtTimeHeart;
    // The buy-life popup.
    eng::Ref<eng::GameObject> buyHeart;
    // The one-gem video's countdown text, the object shown while it runs and the button that offers the video.
    eng::Ref<eng::Text> TimeWatchAds;
    eng::Ref<eng::GameObject> DelayTimePopup;
    eng::Ref<eng::Button> WatchAdsPopup;

    // Seconds left of the countdown checked last, and the end of the one-gem video's cooldown.
    double timeLeft = 0;
    plat::DateTime timeToWatchNextAd{};

    // Redraws the five life icons from the wallet.
    void updateHeart();
    // Redraws the coin and gem counters from the wallet.
    void updateCoinGem();
    // The wallet's announcements redraw both counters.
    void coinsChanged() override { updateCoinGem(); }
    void gemsChanged() override { updateCoinGem(); }
    // Starts the 5-minute life countdown; needs no bar, so a level scene can start it too.
    static void TimeDelayheart() { LifeRefill::TimeDelayheart(); }
    // Starts the one-gem video's 5-minute cooldown.
    void saveTimeAds();
    // The add-life button: opens the buy-life popup below 5 lives.
    void ClickBuyHeart();
    // Adds refill lives (the click sound plays, also at 5 lives when nothing is added).
    void addHeartActiveTime(int number);
    // The lives that came due while the program was closed; true when an exit moment was known and used.
    bool CheckPassedTime();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override;

protected:
    void onEnable() override;
    void update() override;

private:
    void checkLifeCountdown();
    void checkGemVideoCooldown();
    // The notification hook: one notice per life still to come.
    static void CallNotification();
};
