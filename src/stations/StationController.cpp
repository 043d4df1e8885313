// The station set-up every kitchen runs on activation: drink clocks and the sale price.
#include "stations/StationController.h"

#include "level/GameManage.h"
#include "stations/CookClock.h"
#include "stations/StationKit.h"
#include "stations/StationPrices.h"

GameManage* StationController::Manage() { return StationKit::manage(_manage); }

void StationController::onEnable() {
    StateCoke = {{"Coke", 0}};
    CokeUpgrade();
    // Price goes in by reference, so it keeps its previous value when the kind has no price row.
    StationPrices::readPrice(restaurant_, kindNumber(), Price);
}

void StationController::CokeUpgrade() {
    // Stations that are not the drink counter get a null manager and leave here, without a scene
    // lookup.
    GameManage* m = isDrinkCounter() ? Manage() : nullptr;
    if (!m) return;
    auto start = [](const eng::Ref<eng::GameObject>& clock) {
        StationKit::show(clock, true);
        // The time is written after the clock is shown, so the drink time is what stands once
        // activation has run.
        if (auto* c = clock ? clock->getComponent<CookClock>() : nullptr) c->_timeNum = StationKit::drinkTime();
    };
    auto startAll = [&](const std::vector<eng::Ref<eng::GameObject>>& clocks, std::size_t n) {
        // The bound is the smaller of the wanted count and the scene's list, so a kitchen with
        // fewer clocks starts those it has.
        for (std::size_t i = 0; i < std::min(n, clocks.size()); ++i) start(clocks[i]);
    };
    switch (GameManage::drinkLevel()) {
    case 1:
        StationKit::show(m->Soda, true);
        start(m->ClockCoke);
        break;
    case 2: startAll(m->ClockCokeUp1, 2); break;
    case 3: startAll(m->ClockCokeUp2, 3); break;
    default: break;
    }
}
