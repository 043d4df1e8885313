// The serving handler of restaurant 7's plates, glasses and side slots.
#pragma once

#include "dishes/KitchenServingHandler.h"
#include "hud/TutorialRes7.h"

class DragOderFood7 : public KitchenServingHandler<DragOderFood7, TutorialRes7> {
public:
    DragOderFood7() : KitchenServingHandler<DragOderFood7, TutorialRes7>(7) {}
};
