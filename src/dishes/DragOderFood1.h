// The serving handler of restaurant 2's plates, glasses and side slots.
#pragma once

#include "dishes/KitchenServingHandler.h"
#include "level/TutorialState.h"

class DragOderFood1 : public KitchenServingHandler<DragOderFood1, TutorialState<2>> {
public:
    DragOderFood1() : KitchenServingHandler<DragOderFood1, TutorialState<2>>(2) {}
};
