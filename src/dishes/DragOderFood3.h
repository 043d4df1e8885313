// The serving handler of restaurant 3's plates, glasses and side slots.
#pragma once

#include "dishes/KitchenServingHandler.h"
#include "hud/TutorialRes3.h"

class DragOderFood3 : public KitchenServingHandler<DragOderFood3, TutorialRes3> {
public:
    DragOderFood3() : KitchenServingHandler<DragOderFood3, TutorialRes3>(3) {}
};
