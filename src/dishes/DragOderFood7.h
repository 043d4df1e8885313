// The serving handler of restaurant 7's plates, glasses and side slots.
#pragma once

#include "dishes/KitchenServingHandler.h"
#include "level/TutorialState.h"

class DragOderFood7 : public KitchenServingHandler<DragOderFood7, TutorialState<7>> {
public:
    DragOderFood7() : KitchenServingHandler<DragOderFood7, TutorialState<7>>(7) {}
};
