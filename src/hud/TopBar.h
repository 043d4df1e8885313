// The level top bar: the goal bar with its star marks, the goal icons, customers still to come, seconds left.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"
#include "engine/Text.h"
#include "level/LevelTopBar.h"

class TopBar : public eng::Behaviour<TopBar, LevelTopBar> {
public:
    // The top bar of the level scene being played.
    static inline eng::Ref<TopBar> instance;

    // txtCoins, imgCoin, imgStar1 to imgStar3, txtCUS_NUM, txtTimer and numberCus are the LevelTopBar's.
    eng::Ref<eng::Image> iconCoins;      // what the goal counts
    eng::Ref<eng::Image> iconFinish;     // the goal rule
    eng::Ref<eng::Image> bg_iconFinish;  // shown for goals with a rule
    eng::Ref<eng::GameObject> IconCus, IconTimer;
    eng::Ref<eng::Image> imgNumberCustomer;
    eng::Ref<eng::Image> imgTimeProccess;
    eng::Ref<eng::GameObject> goldPopup, pasueButton, misson;

    float timeLevel = 0;  // the span of the time bar in seconds

    void updateProcess() override;
    void updateProcessTimer() override;
    void updateProgressCoin() override;
    void updateProgressGem() override;
    void updateProgressHeart() override;
    void updateProcessXP(int) override {}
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
