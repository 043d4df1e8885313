// What the level, its stations and its plates update on the level's top bar.
#pragma once

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"

// The level's top bar (TopBar) derives from it and plugs itself in when it activates.
class LevelTopBar : public eng::Component {
public:
    // The top bar of the level scene being played; absent once it is gone.
    static inline eng::Ref<LevelTopBar> plugged;

    eng::Ref<eng::Text> txtCoins;  // goal counter, "/" and STAR1
    eng::Ref<eng::Image> imgCoin;  // goal bar
    eng::Ref<eng::Image> imgStar1, imgStar2, imgStar3;
    eng::Ref<eng::Text> txtCUS_NUM;  // customers still to come
    eng::Ref<eng::Text> txtTimer;    // seconds left
    int numberCus = 0;               // customers still to come after the one that just arrived

    // Customers bar: (numberCus + 1) / CUS_NUM.
    virtual void updateProcess() = 0;
    // 30 more seconds: the time bar full again, measured over 30 s.
    virtual void updateProcessTimer() = 0;
    // Goal bar, star marks and goal text from the level's coins, on coin goals only; the reached star shakes.
    virtual void updateProgressCoin() = 0;
    // The same from the dish counter (clamped at 0) and from the happy-customer counter (not clamped).
    virtual void updateProgressGem() = 0;
    virtual void updateProgressHeart() = 0;
    // Experience earned or lost in the level.
    virtual void updateProcessXP(int xp) = 0;
};
