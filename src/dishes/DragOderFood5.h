// The serving handler of restaurant 5's plates, glasses and side slots.
#pragma once

#include "dishes/KitchenServingHandler.h"
#include "hud/TutorialRes5.h"

class DragOderFood5 : public KitchenServingHandler<DragOderFood5, TutorialRes5> {
public:
    DragOderFood5() : KitchenServingHandler<DragOderFood5, TutorialRes5>(5) {}
};
