// The draggable topping of restaurants 3 to 7: the end of a drag moves the running tutorial to its serving step.
#pragma once

#include "level/LevelTutorial.h"
#include "stations/DragIngredient.h"

template <class Self, class Tutorial>
class LaterDragFood : public DragIngredient<Self> {
public:
    static void tutorialAtDragEnd() {
        if (LevelTutorial* t = Tutorial::running()) t->SetStep(7);
    }
};
