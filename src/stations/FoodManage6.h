// Restaurant 6's per-level food set-up.
#pragma once

#include "stations/BurritoFoodManageOf.h"

class FoodManage6 : public BurritoFoodManageOf<FoodManage6, 6> {};
