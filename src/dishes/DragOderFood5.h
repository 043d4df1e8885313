// The serving handler of restaurant 5's plates, glasses and side slots.
#pragma once

#include "dishes/KitchenServingHandler.h"
#include "level/TutorialState.h"

class DragOderFood5 : public KitchenServingHandler<DragOderFood5, TutorialState<5>> {
public:
    DragOderFood5() : KitchenServingHandler<DragOderFood5, TutorialState<5>>(5) {}
};
