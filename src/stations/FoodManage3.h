// Restaurant 3's per-level food set-up.
#pragma once

#include "stations/BurritoFoodManageOf.h"

class FoodManage3 : public BurritoFoodManageOf<FoodManage3, 3> {};
