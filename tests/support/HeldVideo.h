// A rewarded-video presenter that keeps its video on screen until the test lets it end.
#pragma once

#include <functional>
#include <string_view>

#include "platform/RewardedVideo.h"

namespace test {

class HeldVideo : public plat::RewardedVideo::Presenter {
public:
    void present(std::string_view, float, std::function<void()> done) override { done_ = std::move(done); }
    void finish() {
        if (auto d = std::move(done_)) d();
        done_ = nullptr;
    }

private:
    std::function<void()> done_;
};

}  // namespace test
