// The plate slot locks of restaurant 3's kitchen.
#pragma once

#include "upgrades/PlateLocks.h"

class ItemLockDish3 : public eng::Behaviour<ItemLockDish3, PlateLocks> {};
