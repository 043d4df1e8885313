// The level top bar: customers still to come, seconds left, the goal bar with its star marks.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"
#include "engine/Text.h"

class TopBar : public eng::Behaviour<TopBar> {
public:
    // The top bar of the level scene being played.
    static inline eng::Ref<TopBar> instance;

    eng::Ref<eng::Text> txtCoins;  // goal counter, "/" and STAR1
    eng::Ref<eng::Image> imgCoin;  // goal bar
    eng::Ref<eng::Image> imgStar1, imgStar2, imgStar3;
    eng::Ref<eng::GameObject> IconCus, IconTimer;
    eng::Ref<eng::Text> txtCUS_NUM;  // customers still to come
    eng::Ref<eng::Image> imgNumberCustomer;
    eng::Ref<eng::Text> txtTimer;  // seconds left
    eng::Ref<eng::Image> imgTimeProccess;
    eng::Ref<eng::GameObject> goldPopup, pasueButton, misson;

    float timeLevel = 0;  // the span of the time bar in seconds
    int numberCus = 0;    // customers still to come after the one that just arrived

    // Customers bar: (numberCus + 1) / CUS_NUM.
    void updateProcess();
    // 30 more seconds: the time bar full again, measured over 30 s.
    void updateProcessTimer();
    // Goal bar, star marks and goal text from the level's coins, on coin goals only.
    void updateProgressCoin();
    void updateProcessXP(int) {}

    void remapRefs(eng::RefRemap& r) override;

protected:
    void onEnable() override;
    void update() override;
};
