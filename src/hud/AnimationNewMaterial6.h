// Restaurant 6's new-ingredient reveal: the taco, nachos, chilli and yogurt.
#pragma once

#include "hud/AnimationNewMaterialOf.h"
#include "stations/DragButton6.h"
#include "stations/FoodManage6.h"

class AnimationNewMaterial6 : public AnimationNewMaterialOf<AnimationNewMaterial6, 6, DragButton6, FoodManage6> {};
