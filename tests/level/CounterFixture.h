// A small counter scene for the customer tests: a level controller, four slots with their coin piles, a lost screen.
#pragma once

#include <array>

#include "engine/GameObject.h"
#include "support/Harness.h"

class GameManage;
class PlayerController;

namespace test {

class CounterFixture : public Harness {
protected:
    CounterFixture();
    ~CounterFixture() override;

    // A customer from template `number`, `distance` world units to the right of slot `slot`, heading there.
    PlayerController* spawn(int slot, float distance = 0, int number = 3);
    // Spawned at its slot and stepped one frame: it has ordered.
    PlayerController* arrived(int slot, int number = 3);

    eng::GameObject* controller = nullptr;
    GameManage* manage = nullptr;
    eng::GameObject* background = nullptr;
    std::array<eng::GameObject*, 4> slots{};
    std::array<eng::GameObject*, 4> piles{};
    eng::GameObject* lose = nullptr;
    eng::GameObject* topbar = nullptr;
};

// Puts the process-wide values these components read back to a plain restaurant-1 level.
void resetCounterStatics();

}  // namespace test
