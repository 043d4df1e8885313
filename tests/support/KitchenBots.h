// The headless player for the kitchen of the level being played.
#pragma once

#include <memory>

#include "support/KitchenBot.h"

namespace test {

// Restaurant 1's burger and hot dog player, or the burrito player of restaurants 2 to 7.
std::unique_ptr<KitchenBot> botFor(eng::Engine& engine);

}  // namespace test
