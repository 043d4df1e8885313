// Shows the placeholder rewarded video as a timed full-screen panel built from engine objects.
#pragma once

#include "platform/RewardedVideo.h"

namespace desk {

class VideoPanelPresenter : public plat::RewardedVideo::Presenter {
public:
    static constexpr const char* kPanelName = "RewardedVideoPanel";
    // The panel blocks every tap below it, counts down on real time (it runs while the game is paused), then
    // removes itself and reports the video as finished.
    void present(std::string_view placement, float seconds, std::function<void()> done) override;
};

}  // namespace desk
