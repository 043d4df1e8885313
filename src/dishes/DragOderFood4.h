// The serving handler of restaurant 4's plates, glasses and side slots.
#pragma once

#include "dishes/KitchenServingHandler.h"
#include "level/TutorialState.h"

class DragOderFood4 : public KitchenServingHandler<DragOderFood4, TutorialState<4>> {
public:
    DragOderFood4() : KitchenServingHandler<DragOderFood4, TutorialState<4>>(4) {}
};
