// The drop target of restaurant 3's plates: salad, guacamole, chilli and yogurt on burritos and tacos.
#pragma once

#include "dishes/KitchenDropTarget.h"
#include "hud/TutorialRes3.h"

class DropFood3 : public KitchenDropTarget<DropFood3, TutorialRes3> {
public:
    DropFood3() : KitchenDropTarget<DropFood3, TutorialRes3>(3) {}
};
