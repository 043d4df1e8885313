// The goal popup's stay on screen and its exit.
#include "hud/GoalPopup.h"

#include <string>

#include "core/GameSetting.h"
#include "core/RestaurantProfile.h"
#include "engine/MethodTable.h"
#include "engine/Tween.h"
#include "hud/TutorialController.h"

namespace {

// A first- or second-day kitchen tutorial still to come presents the level itself.
bool tutorialDue(int level) {
    if (TutorialController::HasTutorial("TutorialDay1")) return true;
    const RestaurantProfile* p = RestaurantProfile::forLevel(level);
    if (!p) return false;
    return (level == p->firstLevel && TutorialController::HasTutorial(p->tutorialDay1)) ||
           (level == p->day2Level && TutorialController::HasTutorial(p->tutorialDay2));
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
