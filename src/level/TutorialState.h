// The process-wide state of one restaurant's kitchen tutorial, which the level, its stations and plates read.
#pragma once

#include "engine/Ref.h"
#include "level/LevelTutorial.h"

// Each tutorial class derives from its restaurant's state and names these statics as its own
// (`TutorialState<1>::isTutorial` is restaurant 1's, `TutorialState<2>::isTutorial` restaurant 2's).
template <int Restaurant>
struct TutorialState {
    static inline int CurrentStep = 0;
    static inline bool isTutorial = false;
    // The tutorial that plugged itself in last; absent once it is gone or has let go.
    static inline eng::Ref<LevelTutorial> plugged;

    // The tutorial of this restaurant while it runs, or nullptr.
    static LevelTutorial* running() { return isTutorial ? plugged.get() : nullptr; }
    // Moves the plugged tutorial to step n, whether or not it runs.
    static void setStep(int n) {
        if (LevelTutorial* t = plugged.get()) t->SetStep(n);
    }
};

// True while the kitchen tutorial of any restaurant runs.
inline bool anyTutorialRunning() {
    return TutorialState<1>::isTutorial || TutorialState<2>::isTutorial || TutorialState<3>::isTutorial ||
           TutorialState<4>::isTutorial || TutorialState<5>::isTutorial || TutorialState<6>::isTutorial ||
           TutorialState<7>::isTutorial;
}
