// Restaurant 2's per-level food set-up.
#pragma once

#include "stations/BurritoFoodManageOf.h"

class FoodManage1 : public BurritoFoodManageOf<FoodManage1, 2> {};
