// The goal popup's stay on screen and its exit.
#include "hud/GoalPopup.h"

#include <string>

#include "core/GameSetting.h"
#include "engine/MethodTable.h"
#include "engine/Tween.h"
#include "hud/TutorialController.h"

namespace {

// A first- or second-day kitchen tutorial still to come presents the level itself.
bool tutorialDue(int level) {
    if (TutorialController::HasTutorial("TutorialDay1")) return true;
    if (level == 2 && TutorialController::HasTutorial("TutorialDay2")) return true;
    constexpr int firstLevel[] = {31, 71, 121, 161, 201, 241};
    for (int k = 2; k <= 7; ++k) {
        const int first = firstLevel[k - 2];
        const std::string key = "TutorialRes" + std::to_string(k);
        if (level == first && TutorialController::HasTutorial(key + "Day1")) return true;
        if (level == first + 1 && TutorialController::HasTutorial(key + "Day2")) return true;
    }
    return false;
}

}  // namespace

void GoalPopup::onEnable() {
    hiddenAtStart_ = tutorialDue(GameSetting::Num_Levels);
    if (hiddenAtStart_) gameObject()->setActive(false);
}

void GoalPopup::start() {
    if (!hiddenAtStart_) invoke("MovePopup", 5);
}

void GoalPopup::MovePopup() {
    eng::GameObject* panel = gameObject();
    eng::Tween::rotateZ(panel, 8, 0.3f);
    eng::Tween::moveLocal(panel, {1024, 768, 0}, 0.5f)
        .setDelay(0.3f)
        .setEase(eng::Ease::InBack)
        .setOnComplete([panel = eng::Ref<eng::GameObject>(panel)] {
            if (panel) panel->setActive(false);
            if (TutorialController* t = TutorialController::running()) t->SetStep(TutorialController::CurrentStep);
        });
}

bool GoalPopup::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<GoalPopup> table{{"MovePopup", &GoalPopup::MovePopup}};
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}
