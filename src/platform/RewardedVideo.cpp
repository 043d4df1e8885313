// The placeholder rewarded video: immediate when headless, through the presenter otherwise.
#include "platform/RewardedVideo.h"

namespace plat {

bool RewardedVideo::show(std::string_view placement) {
    if (!isReady(placement) || showing_) return false;
    showing_ = true;
    const int serial = ++serial_;
    std::string name(placement);
    Presenter* presenter = presenter_ ? presenter_ : defaultPresenter();
    if (presenter)
        presenter->present(placement, kPlaceholderSeconds,
                            [this, name, serial, alive = std::weak_ptr<int>(alive_)] {
                                if (!alive.expired()) finish(name, serial);
                            });
    else
        finish(name, serial);
    return true;
}

void RewardedVideo::finish(const std::string& placement, int serial) {
    // Only the video now showing may end; a repeated done of an earlier one is ignored.
    if (!showing_ || serial != serial_) return;
    showing_ = false;
    if (finished_) {
        auto handler = finished_;  // the handler may replace itself
        handler(placement);
    }
}

}  // namespace plat
