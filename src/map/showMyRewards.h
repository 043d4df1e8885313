// The gift trigger: counts its starts and on every 20th opens a gift of 500 coins or 1 gem, drawn at random.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class showMyRewards : public eng::Behaviour<showMyRewards> {
public:
    static constexpr const char* kCountKey = "myRewards";
    static constexpr int kEvery = 20;

    // The two gift popups (carrying myRewardsCoins and myRewardsGems), hidden until a gift comes.
    eng::Ref<eng::GameObject> coinsGift;
    eng::Ref<eng::GameObject> gemGift;

    void remapRefs(eng::RefRemap& r) override;

protected:
    void start() override;
};
