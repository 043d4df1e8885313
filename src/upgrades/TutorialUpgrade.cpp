// The upgrade tutorial's steps and its end.
#include "upgrades/TutorialUpgrade.h"

#include "engine/MethodTable.h"
#include "platform/SettingsStore.h"

// Guides the player through the upgrade screen one panel at a time: start opens step 0 only while
// the static isTutorial flag is set, later steps arrive directly or by name through call, and
// finishing stores the key and clears the flag.
void TutorialUpgrade::start() {
    if (!isTutorial) return;
    SetStep(0);
}

void TutorialUpgrade::SetStep(int step) {
    currentStep = step;
    // A step outside 0 to 3 is recorded in currentStep but leaves the panels as they are.
    if (step >= 0 && step <= 3) ActiveStep(step);
}

void TutorialUpgrade::ActiveStep(int number) {
    if (number >= 0 && static_cast<std::size_t>(number) < Tutorial.size())
        if (eng::GameObject* panel = Tutorial[static_cast<std::size_t>(number)].get()) panel->setActive(true);
    // A number with no panel, such as 4 when there are four, shows nothing above and hides every
    // panel here.
    for (std::size_t i = 0; i < Tutorial.size(); ++i)
        if (eng::GameObject* panel = Tutorial[i].get(); panel && static_cast<int>(i) != number) panel->setActive(false);
}

void TutorialUpgrade::FinishTutorial() {
    plat::SettingsStore::current().setInt(key, 1);
    isTutorial = false;
    gameObject()->setActive(false);
}

bool TutorialUpgrade::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<TutorialUpgrade> table{{"SetStep", &TutorialUpgrade::SetStep},
                                                         {"ActiveStep", &TutorialUpgrade::ActiveStep},
                                                         {"FinishTutorial", &TutorialUpgrade::FinishTutorial}};
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}

void TutorialUpgrade::remapRefs(eng::RefRemap& r) {
    for (auto& panel : Tutorial) r(panel);
}
