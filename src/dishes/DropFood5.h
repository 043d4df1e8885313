// The drop target of restaurant 5's plates: salad, guacamole, chilli and yogurt on burritos and tacos.
#pragma once

#include "dishes/KitchenDropTarget.h"
#include "level/TutorialState.h"

class DropFood5 : public KitchenDropTarget<DropFood5, TutorialState<5>> {
public:
    DropFood5() : KitchenDropTarget<DropFood5, TutorialState<5>>(5) {}
};
