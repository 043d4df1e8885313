// The buy-life popup of the world map: five lives for five gems or one for a video, and the level popup of a level
// that was picked with no life left once a life is there again.
#pragma once

#include "core/StoredCountdown.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "platform/DateTime.h"

class BuyHeart : public eng::Behaviour<BuyHeart> {
public:
    // The popup last shown.
    static inline eng::Ref<BuyHeart> intance;

    static constexpr StoredCountdown lifeVideo{"show ads VideoForHeart", "startVideoForHeart",
                                               "reactivatestartVideoForHeartTime"};
    static constexpr const char* kAskText = "Would you like to buy life to play ?";
    static constexpr const char* kOutOfLivesText =
        "Out of lives! \nRestore lives for 5 Gems? 'Yes' button and 'Watch & Play' button.";

    // The message (optional).
    eng::Ref<eng::Text> content;
    // The "Watch & Play" button, its cooldown text and the object shown while the cooldown runs.
    eng::Ref<eng::Button> watchVideoForHeart;
    eng::Ref<eng::Text> TimeWatchAdsForHeart;
    eng::Ref<eng::GameObject> timePopup;
    // The life reward popup.
    eng::Ref<eng::GameObject> RewardHeartPopUp;
    // The level popup.
    eng::Ref<eng::GameObject> _levelScreenOpen;
    // Seconds left of the life video's cooldown, and its end.
    double timeLeft = 0;
    plat::DateTime timeToWatchNextAd{};

    // Yes: five lives for five gems; with too few gems the popup goes at once.
    void Buy1Heart();
    void ClosedPopup();
    // The level button's steps for a level picked with no life left.
    void showLevel(int levelID);
    // With a connection, asks for a video with the reason "1heart".
    void watchAndPlay();
    // Called by the ad service on the object named "BuyHeart": one life through the reward popup, then a
    // 5-minute stored cooldown of the video button.
    void RewardCallBack();
    // Swaps to the reward popup without a video or cooldown.
    void RewardHeartForVideo();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override;

protected:
    void onEnable() override;
    void update() override;

private:
    void showRememberedLevel();
};
