// The plate slot locks of restaurant 4's kitchen.
#pragma once

#include "upgrades/PlateLocks.h"

class ItemLockDish4 : public eng::Behaviour<ItemLockDish4, PlateLocks> {};
