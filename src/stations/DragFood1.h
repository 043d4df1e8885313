// The draggable topping of restaurant 2 (salad, guacamole, chilli, yogurt, the taco shell).
#pragma once

#include "hud/TutorialRes2.h"
#include "stations/DragIngredient.h"

class DragFood1 : public DragIngredient<DragFood1> {
public:
    // A drag ends the topping lessons: the first (until step 8) and the shell's (step 14).
    static void tutorialAtDragEnd() {
        if (!TutorialRes2::isTutorial) return;
        TutorialRes2* t = TutorialRes2::instance.get();
        if (!t) return;
        if (TutorialRes2::CurrentStep <= 8)
            t->SetStep(9);
        else if (TutorialRes2::CurrentStep == 14)
            t->SetStep(16);
    }
};
