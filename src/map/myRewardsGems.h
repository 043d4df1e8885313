// The gift popup of 1 gem.
#pragma once

#include "map/GiftPopup.h"

class myRewardsGems : public eng::Behaviour<myRewardsGems, GiftPopup> {
public:
    static constexpr int kGems = 1;

protected:
    void pay() override;
};
