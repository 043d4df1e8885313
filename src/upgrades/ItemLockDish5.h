// The plate slot locks of restaurant 5's kitchen.
#pragma once

#include "upgrades/PlateLocks.h"

class ItemLockDish5 : public eng::Behaviour<ItemLockDish5, PlateLocks> {};
