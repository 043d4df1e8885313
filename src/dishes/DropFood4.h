// The drop target of restaurant 4's plates: salad, guacamole, chilli and yogurt on burritos and tacos.
#pragma once

#include "dishes/KitchenDropTarget.h"
#include "level/TutorialState.h"

class DropFood4 : public KitchenDropTarget<DropFood4, TutorialState<4>> {
public:
    DropFood4() : KitchenDropTarget<DropFood4, TutorialState<4>>(4) {}
};
