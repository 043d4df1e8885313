// The serving handler of restaurant 6's plates, glasses and side slots.
#pragma once

#include "dishes/KitchenServingHandler.h"
#include "level/TutorialState.h"

class DragOderFood6 : public KitchenServingHandler<DragOderFood6, TutorialState<6>> {
public:
    DragOderFood6() : KitchenServingHandler<DragOderFood6, TutorialState<6>>(6) {}
};
