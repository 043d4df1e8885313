// Restaurant 5's new-ingredient reveal: the taco, nachos, chilli and yogurt.
#pragma once

#include "hud/AnimationNewMaterialOf.h"
#include "stations/DragButton5.h"
#include "stations/FoodManage5.h"

class AnimationNewMaterial5 : public AnimationNewMaterialOf<AnimationNewMaterial5, 5, DragButton5, FoodManage5> {};
