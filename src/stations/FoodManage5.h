// Restaurant 5's per-level food set-up.
#pragma once

#include "stations/BurritoFoodManageOf.h"

class FoodManage5 : public BurritoFoodManageOf<FoodManage5, 5> {};
