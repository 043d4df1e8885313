// Choosing the headless player by the level's restaurant.
#include "support/KitchenBots.h"

#include "level/GameManage.h"
#include "support/BurritoBot.h"
#include "support/Restaurant1Bot.h"

namespace test {

std::unique_ptr<KitchenBot> botFor(eng::Engine& engine) {
    const GameManage* m = GameManage::current();
    if (m && m->Restaurant_NR >= 2) return std::make_unique<BurritoBot>(engine);
    return std::make_unique<Restaurant1Bot>(engine);
}

}  // namespace test
