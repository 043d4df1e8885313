// The drop target of restaurant 6's plates: salad, guacamole, chilli and yogurt on burritos and tacos.
#pragma once

#include "dishes/KitchenDropTarget.h"
#include "hud/TutorialRes6.h"

class DropFood6 : public KitchenDropTarget<DropFood6, TutorialRes6> {
public:
    DropFood6() : KitchenDropTarget<DropFood6, TutorialRes6>(6) {}
};
