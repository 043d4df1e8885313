// Restaurant 3's new-ingredient reveal: the taco, nachos, chilli and yogurt.
#pragma once

#include "hud/AnimationNewMaterialOf.h"
#include "stations/DragButton3.h"
#include "stations/FoodManage3.h"

class AnimationNewMaterial3 : public AnimationNewMaterialOf<AnimationNewMaterial3, 3, DragButton3, FoodManage3> {};
