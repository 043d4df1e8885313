// The reward panel of the free-rewards popup: the reward it pays when it closes, set by whoever opens it.
#pragma once

#include "engine/Component.h"

class RewardPopUp : public eng::Behaviour<RewardPopUp> {
public:
    static inline int numberReward = 0;
    // Coins, else gems.
    static inline bool isCoin = false;
    // The reward comes from the free video, so closing the panel starts the video's cooldown.
    static inline bool isGemVideo = false;
};
