// The placeholder rewarded video: immediate when headless, through the presenter otherwise.
#include "platform/RewardedVideo.h"

#include "platform/Log.h"

namespace plat {

bool RewardedVideo::show(std::string_view placement) {
    if (!isReady(placement) || showing_) return false;
    showing_ = true;
    std::string name(placement);
    Log::infof("Rewarded video \"{}\" shown", name);
    if (presenter_)
        presenter_->present(placement, kPlaceholderSeconds, [this, name, alive = std::weak_ptr<int>(alive_)] {
            if (!alive.expired()) finish(name);
        });
    else
        finish(name);
    return true;
}

void RewardedVideo::finish(const std::string& placement) {
    if (!showing_) return;
    showing_ = false;
    if (finished_) {
        auto handler = finished_;  // the handler may replace itself
        handler(placement);
    }
}

}  // namespace plat
