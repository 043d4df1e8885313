// The draggable topping of restaurant 2 (salad, guacamole, chilli, yogurt, the taco shell).
#pragma once

#include "level/TutorialState.h"
#include "stations/DragIngredient.h"

class DragFood1 : public DragIngredient<DragFood1> {
public:
    // A drag ends the topping lessons: the first (until step 8) and the shell's (step 14).
    static void tutorialAtDragEnd() {
        LevelTutorial* t = TutorialState<2>::running();
        if (!t) return;
        if (TutorialState<2>::CurrentStep <= 8)
            t->SetStep(9);
        else if (TutorialState<2>::CurrentStep == 14)
            t->SetStep(16);
    }
};
