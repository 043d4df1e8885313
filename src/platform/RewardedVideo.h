// The local rewarded-video service: one placement, always ready, plays a short placeholder video.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace plat {

class RewardedVideo {
public:
    static constexpr std::string_view kPlacement = "rewardedVideo";
    static constexpr float kPlaceholderSeconds = 3.0f;

    // Shows the placeholder video; the desktop build puts up a timed full-screen panel and calls done when it
    // closes. Without a presenter (headless) a video finishes at once.
    class Presenter {
    public:
        virtual ~Presenter() = default;
        virtual void present(std::string_view placement, float seconds, std::function<void()> done) = 0;
    };

    using FinishedHandler = std::function<void(const std::string& placement)>;

    RewardedVideo() = default;
    // A showing video calls back into this very service; a copy would share its life and outlive it.
    RewardedVideo(const RewardedVideo&) = delete;
    RewardedVideo& operator=(const RewardedVideo&) = delete;

    // True for the one placement this service has.
    bool isReady(std::string_view placement) const { return placement == kPlacement; }
    // Starts the video of a ready placement; false when the placement is unknown or a video is already showing.
    bool show(std::string_view placement);
    bool isShowing() const { return showing_; }

    // The presenter is not owned; it must outlive the service or be unset first.
    void setPresenter(Presenter* presenter) { presenter_ = presenter; }
    // The presenter of every service that has none of its own (the desktop build's video panel).
    static void setDefaultPresenter(Presenter* presenter) { defaultPresenter() = presenter; }
    // Called when a video has finished.
    void setFinishedHandler(FinishedHandler handler) { finished_ = std::move(handler); }

private:
    static Presenter*& defaultPresenter() {
        static Presenter* presenter = nullptr;
        return presenter;
    }
    void finish(const std::string& placement, int serial);

    Presenter* presenter_ = nullptr;
    FinishedHandler finished_;
    bool showing_ = false;
    int serial_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // lets a late done call see the service gone
};

}  // namespace plat
