// The draggable topping of restaurant 1 (tomato, lettuce, cheese, ketchup); its end of drag moves no tutorial.
#pragma once

#include "stations/DragIngredient.h"

class DragFood : public DragIngredient<DragFood> {
public:
    static void tutorialAtDragEnd() {}
};
