// A station's view of its restaurant's kitchen tutorial: whether it runs, its step, and moving it on.
#pragma once

#include "level/LevelTutorial.h"

struct StationTutorial {
    const bool* isTutorial;
    const int* CurrentStep;
    void (*setStep)(int step);

    bool runs() const { return *isTutorial; }
    int step() const { return *CurrentStep; }
    // "Tutorial step n": while the tutorial runs, it moves to step n.
    void moveTo(int n) const {
        if (runs()) setStep(n);
    }

    // The view of one restaurant's tutorial state (TutorialState<2> to TutorialState<7>).
    template <class Tutorial>
    static StationTutorial of() {
        return {&Tutorial::isTutorial, &Tutorial::CurrentStep, &Tutorial::setStep};
    }
};
