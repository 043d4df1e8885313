// The plate slot locks of restaurant 7's kitchen.
#pragma once

#include "upgrades/PlateLocks.h"

class ItemLockDish7 : public eng::Behaviour<ItemLockDish7, PlateLocks> {};
