// Restaurant 7's new-ingredient reveal: the taco, nachos, chilli and yogurt.
#pragma once

#include "hud/AnimationNewMaterialOf.h"
#include "stations/DragButton7.h"
#include "stations/FoodManage7.h"

class AnimationNewMaterial7 : public AnimationNewMaterialOf<AnimationNewMaterial7, 7, DragButton7, FoodManage7> {};
