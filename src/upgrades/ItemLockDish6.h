// The plate slot locks of restaurant 6's kitchen.
#pragma once

#include "upgrades/PlateLocks.h"

class ItemLockDish6 : public eng::Behaviour<ItemLockDish6, PlateLocks> {};
