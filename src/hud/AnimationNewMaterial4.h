// Restaurant 4's new-ingredient reveal: the taco, nachos, chilli and yogurt.
#pragma once

#include "hud/AnimationNewMaterialOf.h"
#include "stations/DragButton4.h"
#include "stations/FoodManage4.h"

class AnimationNewMaterial4 : public AnimationNewMaterialOf<AnimationNewMaterial4, 4, DragButton4, FoodManage4> {};
