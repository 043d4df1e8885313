// The goal popup of the level start: the goal with its icons, which fly to the top bar; it leaves after 5 s and
// is hidden at once while a first- or second-day kitchen tutorial is due.
#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"
#include "engine/Text.h"

class GoalPopup : public eng::Behaviour<GoalPopup> {
public:
    eng::Ref<eng::Text> levelText;   // "Level " and the number
    eng::Ref<eng::Text> goldText;    // the target, STAR1
    eng::Ref<eng::Image> imgConis;   // what the goal counts
    eng::Ref<eng::Text> finish;      // customers or seconds
    eng::Ref<eng::Image> imgFinish;  // the limit's icon
    eng::Ref<eng::Image> imgIcon;    // the rule's icon
    eng::Ref<eng::Image> imgPlus;    // between the target and the rule
    // Where the counter, limit and rule icons fly on the top bar.
    eng::Ref<eng::GameObject> desCoin, desFinish, desIcon;

    eng::Vec3 center{};  // the limit icon's place when the goal has no rule
    float time = 0;      // counts the icon shakes, 0.5 s apart

    // Whether a first- or second-day kitchen tutorial presents this level instead.
    static bool tutorialDue(int level);

    // The goal jingles: one for the goal types 1 to 4, the other for 5 to 15.
    static constexpr std::string_view kJingleFirstGoals = "Music/goal_screen_1";
    static constexpr std::string_view kJingleOtherGoals = "Music/goal_screen_2";

    void startPOP();
    void SoundGoalPlay();
    // The popup tilts, leaves the screen and hides; a waiting restaurant-1 tutorial then shows its step.
    void MovePopup();
    void coinAnim();
    void finishAnim();
    void iconAnim();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override;

protected:
    void onEnable() override;
    void start() override;

private:
    // A copy of the icon flies from it to the destination, which pops when it lands.
    void fly(const eng::Ref<eng::Image>& icon, const eng::Ref<eng::GameObject>& destination);

    bool hiddenAtStart_ = false;
};
