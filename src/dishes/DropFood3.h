// The drop target of restaurant 3's plates: salad, guacamole, chilli and yogurt on burritos and tacos.
#pragma once

#include "dishes/KitchenDropTarget.h"
#include "level/TutorialState.h"

class DropFood3 : public KitchenDropTarget<DropFood3, TutorialState<3>> {
public:
    DropFood3() : KitchenDropTarget<DropFood3, TutorialState<3>>(3) {}
};
