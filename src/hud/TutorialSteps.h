// The step panels every kitchen tutorial owns, and what each of them does with them.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"
#include "level/LevelTutorial.h"

// Shared by the restaurant-1 tutorial (TutorialController) and those of restaurants 2 to 7 (KitchenTutorialCore).
class TutorialSteps : public LevelTutorial {
public:
    std::vector<eng::Ref<eng::GameObject>> Tutorial;  // panel i belongs to step i

    // Shows panel `number` and hides every other panel.
    void ActiveTutorial(int number);

    void remapRefs(eng::RefRemap& r) override;

protected:
    eng::GameObject* panel(int number) const;
    eng::GameObject* panelChild(int number, std::string_view path) const;
    // A live copy of `original` on panel `onPanel` at `at`, at its own scale; nullptr when either is missing.
    eng::GameObject* copyOnto(const eng::GameObject* original, int onPanel, eng::Vec3 at) const;
    // Ends the tutorial for good: `running` clears, the overlay hides and the key is stored.
    void finish(bool& running, std::string_view key);
};
