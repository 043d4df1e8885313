// Restaurant 1's new-ingredient reveal: the hot dog, ketchup, tomato, fries, lettuce and cheese.
#pragma once

#include "hud/AnimationNewMaterialOf.h"
#include "stations/DragButton.h"
#include "stations/FoodManage.h"

class AnimationNewMaterial : public AnimationNewMaterialOf<AnimationNewMaterial, 1, DragButton, FoodManage> {};
