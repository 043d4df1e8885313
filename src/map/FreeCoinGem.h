// The free coins and gems popup: a coins tab and a gems tab, each with a video button (100 coins or 1 gem, then a
// 5-minute cooldown) and a social page button (100 coins or 2 gems, once ever), and a like-page button.
#pragma once

#include <string>

#include "core/StoredCountdown.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "map/RewardPopUp.h"
#include "platform/DateTime.h"

// The two social pages the popup links to; settings of the build.
#ifndef GAME_LINK_SOCIAL_PAGE
#define GAME_LINK_SOCIAL_PAGE ""
#endif
#ifndef GAME_LINK_LIKE_PAGE
#define GAME_LINK_LIKE_PAGE ""
#endif

class FreeCoinGem : public eng::Behaviour<FreeCoinGem> {
public:
    // The popup last shown.
    static inline eng::Ref<FreeCoinGem> instance;
    // The chosen tab; neither is chosen at start, which pays gems.
    static inline bool& coinChoose = RewardPopUp::coinChoose;
    static inline bool gemChoose = false;

    static constexpr StoredCountdown freeVideo{"show ads", "startTimeVideoAds", "reactivateVideoAdsTime"};
    // Present once the social page reward was paid.
    static constexpr const char* kSocialKey = "Twitter";
    static constexpr std::string_view kSocialPage = GAME_LINK_SOCIAL_PAGE;
    static constexpr std::string_view kLikePage = GAME_LINK_LIKE_PAGE;

    // Tab art.
    eng::Ref<eng::Image> coinImage, gemImage;
    eng::Sprite freeCoinSprite, disFreeCoinSprite, freeGemSprite, disFreeGemSprite;
    eng::Ref<eng::Image> BgCoin, BgGem;
    eng::Sprite CoinActive, CoinDeactive, GemActive, GemDeactive;
    eng::Ref<eng::GameObject> panelCoinFree, panelGemFree;
    // The video buttons and the social page buttons of the two tabs.
    eng::Ref<eng::Button> watchVideoCoinButton, watchVideoGemButon;
    eng::Ref<eng::Button> coinTwitterButton, gemTwitterButton;
    // The reward popup (carries a RewardPopUp).
    eng::Ref<eng::GameObject> reWardPopUp;
    // The cooldown countdown.
    eng::Ref<eng::Text> TimeWatchAds;
    // A message panel and its text.
    eng::Ref<eng::GameObject> PopUpMS;
    eng::Ref<eng::Text> ConTentMessage;

    // The cooldown's length in minutes, and its run-time values.
    float _timeWatchAds = 5;
    plat::DateTime timeToWatchNextAd{};
    double timeLeft = 0;

    void ChooseFreeCoin();
    void ChooseFreeGem();
    // Unless a free video was already paid, asks for one with the reason "free100coins".
    void watchVideoButton();
    // Called by the ad service on the object named "FreeCoinGem": 100 coins or 1 gem through the reward popup.
    void RewardCallBack();
    // Opens the social page; its reward comes a second later.
    void TwitterButton();
    void RewardTwitter();
    void FBLike();
    void ClosedPopup();
    void HidePopUp();

    // The greyed look of a button that does not react, and the normal one.
    static void DisableButton(eng::Button* button);
    static void EnableButton(eng::Button* button);

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override;

protected:
    void onEnable() override;
    void update() override;

private:
    void setVideoButtons(bool usable);
    bool shownBefore_ = false;
};
