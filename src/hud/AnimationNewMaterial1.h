// Restaurant 2's new-ingredient reveal: the taco, nachos, guacamole, chilli and yogurt.
#pragma once

#include "hud/AnimationNewMaterialOf.h"
#include "stations/DragButton1.h"
#include "stations/FoodManage1.h"

class AnimationNewMaterial1 : public AnimationNewMaterialOf<AnimationNewMaterial1, 2, DragButton1, FoodManage1> {};
