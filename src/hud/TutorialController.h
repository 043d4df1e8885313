// The restaurant-1 kitchen tutorial: its process-wide state, its step panels and the end of the day-1 tutorial.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"

class TutorialController : public eng::Behaviour<TutorialController> {
public:
    static inline eng::Ref<TutorialController> instance;
    static inline int CurrentStep = 0;
    static inline bool isTutorial = false;

    std::vector<eng::Ref<eng::GameObject>> Tutorial;  // panel i belongs to step i
    eng::Ref<eng::GameObject> handB5;                 // points at the first served customer's coin pile
    eng::Ref<eng::GameObject> btnPanT1, btnDish1, Coke;

    // The tutorial of this level while it runs, or nullptr (none runs, or its scene is gone).
    static TutorialController* running() { return isTutorial ? instance.get() : nullptr; }
    // True when the settings store holds no entry under the key.
    static bool HasTutorial(std::string_view key);

    void SetStep(int step);
    // Shows panel `number` and hides every other panel.
    void ActiveTutorial(int number);
    // Ends the day-1 tutorial for good.
    void FinishTutorialDay1();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override;

protected:
    void onEnable() override;
};
