// The drop target of restaurant 4's plates: salad, guacamole, chilli and yogurt on burritos and tacos.
#pragma once

#include "dishes/KitchenDropTarget.h"
#include "hud/TutorialRes4.h"

class DropFood4 : public KitchenDropTarget<DropFood4, TutorialRes4> {
public:
    DropFood4() : KitchenDropTarget<DropFood4, TutorialRes4>(4) {}
};
