// The level top bar: the goal bar with its star marks, the goal icons, customers still to come, seconds left.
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
    eng::Ref<eng::Image> iconCoins;      // what the goal counts
    eng::Ref<eng::Image> iconFinish;     // the goal rule
    eng::Ref<eng::Image> bg_iconFinish;  // shown for goals with a rule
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
    // Goal bar, star marks and goal text from the level's coins, on coin goals only; the reached star shakes.
    void updateProgressCoin();
    // The same from the dish counter (clamped at 0) and from the happy-customer counter (not clamped).
    void updateProgressGem();
    void updateProgressHeart();
    void updateProcessXP(int) {}
    // Shows the mission panel unless the goal popup is up.
    void missonClick();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override;

protected:
    // Publishes the bar and sets its texts and goal icons.
    void onEnable() override;
    // The pause button takes its active look as the goal popup's time runs out.
    void start() override;
    void update() override;

private:
    // Draws the bar and lights the reached marks from counter v; returns the highest reached mark.
    eng::Image* drawGoal(int v);
    void writeGoalText(int v);
};
