// Restaurant 7's per-level food set-up.
#pragma once

#include "stations/BurritoFoodManageOf.h"

class FoodManage7 : public BurritoFoodManageOf<FoodManage7, 7> {};
