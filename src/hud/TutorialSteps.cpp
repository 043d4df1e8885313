// The step panels of the kitchen tutorials: showing one, finding in one, copying onto one, ending.
#include "hud/TutorialSteps.h"

#include "engine/Engine.h"
#include "platform/SettingsStore.h"

// Keeps one step panel visible at a time and gives the tutorials checked access to panels and
// their children. Lookups go through panel, so a bad number yields null and ActiveTutorial then
// just hides every panel.
void TutorialSteps::ActiveTutorial(int number) {
    if (eng::GameObject* shown = panel(number)) shown->setActive(true);
    for (std::size_t i = 0; i < Tutorial.size(); ++i)
        if (eng::GameObject* p = Tutorial[i].get(); p && static_cast<int>(i) != number) p->setActive(false);
}

eng::GameObject* TutorialSteps::panel(int number) const {
    if (number < 0 || number >= static_cast<int>(Tutorial.size())) return nullptr;
    return Tutorial[static_cast<std::size_t>(number)].get();
}

eng::GameObject* TutorialSteps::panelChild(int number, std::string_view path) const {
    eng::GameObject* p = panel(number);
    return p ? p->find(path) : nullptr;
}

eng::GameObject* TutorialSteps::copyOnto(const eng::GameObject* original, int onPanel, eng::Vec3 at) const {
    eng::GameObject* p = panel(onPanel);
    if (!original || !p) return nullptr;
    eng::GameObject* copy = eng::Engine::get().instantiate(*original, p);
    // Scale and position are set after parenting because both are local to the panel.
    copy->transform().localScale = eng::Vec3::one();
    copy->transform().localPosition = at;
    return copy;
}

// The caller passes its own running flag by reference, so this shared code can clear the state of
// whichever restaurant's tutorial is ending.
void TutorialSteps::finish(bool& running, std::string_view key) {
    running = false;
    gameObject()->setActive(false);
    plat::SettingsStore::current().setInt(key, 1);
}

void TutorialSteps::remapRefs(eng::RefRemap& r) { r(Tutorial); }
