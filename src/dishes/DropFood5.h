// The drop target of restaurant 5's plates: salad, guacamole, chilli and yogurt on burritos and tacos.
#pragma once

#include "dishes/KitchenDropTarget.h"
#include "hud/TutorialRes5.h"

class DropFood5 : public KitchenDropTarget<DropFood5, TutorialRes5> {
public:
    DropFood5() : KitchenDropTarget<DropFood5, TutorialRes5>(5) {}
};
