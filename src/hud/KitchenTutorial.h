// The kitchen tutorial of one of restaurants 2 to 7: its own process-wide state over the shared implementation.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "hud/KitchenTutorialCore.h"
#include "level/TutorialState.h"

// Each restaurant's class derives from it with itself as Self, so each keeps statics of its own.
template <class Self, int Restaurant>
class KitchenTutorial : public eng::Behaviour<Self, KitchenTutorialCore>, public TutorialState<Restaurant> {
public:
    static inline eng::Ref<Self> instance;
    // The restaurant's TutorialState, named as the class's own.
    using TutorialState<Restaurant>::CurrentStep;
    using TutorialState<Restaurant>::isTutorial;
    using TutorialState<Restaurant>::plugged;

    KitchenTutorial() : eng::Behaviour<Self, KitchenTutorialCore>(Restaurant) {}

protected:
    int& currentStep() override { return CurrentStep; }
    bool& runningFlag() override { return isTutorial; }
    void publish() override {
        instance = static_cast<Self*>(this);
        plugged = this;
    }
    // A level left half way leaves no tutorial running for the levels after it.
    void forget() override {
        Self* published = instance.get();
        if (published && published != this) return;
        instance.reset();
        plugged.reset();
        CurrentStep = 0;
        isTutorial = false;
    }
};
