// The drop target of restaurant 6's plates: salad, guacamole, chilli and yogurt on burritos and tacos.
#pragma once

#include "dishes/KitchenDropTarget.h"
#include "level/TutorialState.h"

class DropFood6 : public KitchenDropTarget<DropFood6, TutorialState<6>> {
public:
    DropFood6() : KitchenDropTarget<DropFood6, TutorialState<6>>(6) {}
};
