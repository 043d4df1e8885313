// What the level, its stations and its plates ask of a kitchen tutorial: move it to a step, or end it.
#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"

// The kitchen tutorials above (TutorialController, TutorialState<2> to TutorialRes7) derive from it and plug
// themselves into their restaurant's TutorialState when they activate.
class LevelTutorial : public eng::Component {
public:
    // True while the settings store holds no entry under the key: that tutorial is still to be shown.
    static bool HasTutorial(std::string_view key);

    // Stores the step and shows it.
    virtual void SetStep(int step) = 0;
    // Ends the tutorial for good: it stops, hides, and its key `style` is stored.
    virtual void FinishTutorial(std::string_view style) = 0;
    // The level's first plate that the tutorial of day 1 (or of day 2) stands in for, as it took it; nullptr
    // for a tutorial that takes none.
    virtual eng::GameObject* dayPlate(bool day2) const {
        (void)day2;
        return nullptr;
    }
    // The hand that points at the first served customer's coin pile, or nullptr.
    virtual eng::GameObject* coinHand() const { return nullptr; }
};
