// The rewarded-video service kept across scenes: pays the named reward, saves the exit moment, restores lives.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace plat {
class RewardedVideo;
}

class AdsC : public eng::Behaviour<AdsC> {
public:
    // The kept service; reads as absent once its object is gone.
    static inline eng::Ref<AdsC> instance;
    // The reward the next showReward pays: "free1gem", "free100coins" or "1heart". Never cleared.
    static inline std::string adsFree;
    // The stored exit moment, loaded when a service wakes; the map top bar reads and clears it.
    static inline std::string DateOfExit;

    static constexpr const char* kDateOfExitKey = "DateOfExit";

    // The ad service of the process; the desktop front end gives it a presenter.
    static plat::RewardedVideo& rewardedVideo();

    // Shows the video when one can be shown and pays the reward of adsFree at once, without waiting for it.
    void showReward();
    // What the video buttons do: name the reason, then ask the kept service for the video.
    static void showRewardFor(std::string_view reason);
    // Fills the lives to the cap and saves the settings.
    void RestoreLifes();
    // Interstitials and cross-promotion are not shown by this service.
    void showAds() {}
    void showCrossPromo() {}

    // Stores the current moment under "DateOfExit" and saves the settings.
    static void saveExitMoment();
    // The stored exit moment, or "" when it is absent or is not a date-time this platform wrote.
    static std::string loadExitMoment();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;

    // Pause, quit, deactivation and destruction save the exit moment; after a quit has saved it, the
    // deactivation and destruction that end the program leave it be.
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    bool savedAtQuit_ = false;
};
