// What the map's buttons and popups ask of the map tutorial: whether it runs, its step, and moving it on.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

// The map tutorial (TutorialMap) derives from it and plugs itself in when it activates; its statics are named as
// TutorialMap's own (`TutorialMap::isTutorialMap`, `TutorialMap::currentStep`).
class MapTutorialSteps : public eng::Component {
public:
    static inline eng::Ref<MapTutorialSteps> plugged;
    static inline int currentStep = 0;
    static inline bool isTutorialMap = false;

    virtual void SetStep(int step) = 0;

    // A level button's tap while step 1 or 2 runs: that step's panel goes (step 2 also ends the tutorial).
    static void levelButtonTapped() {
        if (!isTutorialMap || (currentStep != 1 && currentStep != 2)) return;
        isTutorialMap = false;
        if (MapTutorialSteps* tutorial = plugged.get()) tutorial->endLevelStep(currentStep);
    }

protected:
    // What the tap ends of step 1 or 2.
    virtual void endLevelStep(int step) = 0;
};
