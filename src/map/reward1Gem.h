// The fixed-art video reward popup: a gem button and a life button, each paying the reward the video set, once.
#pragma once

#include "engine/Component.h"
#include "map/CloseOnce.h"

class reward1Gem : public eng::Behaviour<reward1Gem> {
public:
    // The gem button.
    void ClosedPopup();
    // The life button.
    void ClosedPopupRewardHeart();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;

protected:
    void onEnable() override { close_.opened(); }

private:
    CloseOnce close_;
};
