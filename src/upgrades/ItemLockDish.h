// The plate slot locks of restaurant 2's kitchen.
#pragma once

#include "upgrades/PlateLocks.h"

class ItemLockDish : public eng::Behaviour<ItemLockDish, PlateLocks> {};
