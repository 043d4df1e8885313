// The restaurant-1 upgrade screen's guided steps, run once when level 5's popup sends the player there.
#pragma once

#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"

class TutorialUpgrade : public eng::Behaviour<TutorialUpgrade> {
public:
    static constexpr std::string_view key = "TutorialUpgrade";
    // Set by the level popup at level 5 until the tutorial was finished once; read by Play and the purchase popup.
    static inline bool isTutorial = false;
    static inline int currentStep = 0;

    // The step panels, one per step 0 to 3.
    std::vector<eng::Ref<eng::GameObject>> Tutorial;

    void SetStep(int step);
    // Shows panel `number` and hides every other one.
    void ActiveStep(int number);
    void FinishTutorial();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override;

protected:
    void start() override;
};
