// Restaurant 4's per-level food set-up.
#pragma once

#include "stations/BurritoFoodManageOf.h"

class FoodManage4 : public BurritoFoodManageOf<FoodManage4, 4> {};
