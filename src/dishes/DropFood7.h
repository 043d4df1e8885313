// The drop target of restaurant 7's plates: salad, guacamole, chilli and yogurt on burritos and tacos.
#pragma once

#include "dishes/KitchenDropTarget.h"
#include "level/TutorialState.h"

class DropFood7 : public KitchenDropTarget<DropFood7, TutorialState<7>> {
public:
    DropFood7() : KitchenDropTarget<DropFood7, TutorialState<7>>(7) {}
};
