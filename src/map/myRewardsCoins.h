// The gift popup of 500 coins.
#pragma once

#include "map/GiftPopup.h"

class myRewardsCoins : public eng::Behaviour<myRewardsCoins, GiftPopup> {
public:
    static constexpr int kCoins = 500;

protected:
    void pay() override;
};
