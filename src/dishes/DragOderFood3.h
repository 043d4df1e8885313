// The serving handler of restaurant 3's plates, glasses and side slots.
#pragma once

#include "dishes/KitchenServingHandler.h"
#include "level/TutorialState.h"

class DragOderFood3 : public KitchenServingHandler<DragOderFood3, TutorialState<3>> {
public:
    DragOderFood3() : KitchenServingHandler<DragOderFood3, TutorialState<3>>(3) {}
};
