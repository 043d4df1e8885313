// The restaurant-1 kitchen tutorial's steps and its day-1 end.
#include "hud/TutorialController.h"

#include "engine/MethodTable.h"
#include "level/GameManage.h"
#include "platform/SettingsStore.h"

bool TutorialController::HasTutorial(std::string_view key) { return !plat::SettingsStore::current().hasKey(key); }

void TutorialController::onEnable() {
    instance = this;
    if (GameManage* level = GameManage::current()) {
        if (!level->Round_Pan.empty()) btnPanT1 = level->Round_Pan.front();
        if (!level->ListDish_Bugger.empty()) btnDish1 = level->ListDish_Bugger.front();
        Coke = level->Coke1;
    }
}

void TutorialController::SetStep(int step) {
    CurrentStep = step;
    ActiveTutorial(step);
}

void TutorialController::ActiveTutorial(int number) {
    const std::size_t n = static_cast<std::size_t>(number);
    if (number >= 0 && n < Tutorial.size())
        if (eng::GameObject* panel = Tutorial[n].get()) panel->setActive(true);
    for (std::size_t i = 0; i < Tutorial.size(); ++i)
        if (eng::GameObject* panel = Tutorial[i].get(); panel && i != n) panel->setActive(false);
}

void TutorialController::FinishTutorialDay1() {
    isTutorial = false;
    gameObject()->setActive(false);
    plat::SettingsStore::current().setInt("TutorialDay1", 1);
}

bool TutorialController::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<TutorialController> table{
        {"SetStep", &TutorialController::SetStep},
        {"ActiveTutorial", &TutorialController::ActiveTutorial},
        {"FinishTutorialDay1", &TutorialController::FinishTutorialDay1},
    };
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}

void TutorialController::remapRefs(eng::RefRemap& r) {
    r(Tutorial);
    r(handB5);
    r(btnPanT1);
    r(btnDish1);
    r(Coke);
}
