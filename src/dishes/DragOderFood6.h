// The serving handler of restaurant 6's plates, glasses and side slots.
#pragma once

#include "dishes/KitchenServingHandler.h"
#include "hud/TutorialRes6.h"

class DragOderFood6 : public KitchenServingHandler<DragOderFood6, TutorialRes6> {
public:
    DragOderFood6() : KitchenServingHandler<DragOderFood6, TutorialRes6>(6) {}
};
