// Using a cupcake: pick the longest-waiting customer, fly a cupcake to it, spend one from the stock.
#include "level/CupCake.h"

#include "core/SettingsStoreX.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "level/MoveFoodCupCake.h"
#include "level/PlayerController.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"

void CupCake::start() {
    numberCupCake = SettingsStoreX::GetInt("numberCupCake", 5);
    if (auto* t = textNumber.get()) t->setText(numberCupCake);
}

void CupCake::onPointerClick(const eng::PointerEvent& e) {
    if (numberCupCake <= -1000) return;
    auto& engine = eng::Engine::get();
    // The largest _timeLeft wins, and the first one found wins a tie. As best starts at 0, a
    // customer at 0 or less cannot be chosen: values of 0, 12 and 30 pick the 30.
    PlayerController* chosen = nullptr;
    float best = 0;
    for (PlayerController* customer : engine.findObjectsOfType<PlayerController>()) {
        if (customer->_timeLeft > best) {
            best = customer->_timeLeft;
            chosen = customer;
        }
    }
    // Leaving here, before the stock is touched, means a tap with nobody to serve costs nothing.
    if (!chosen) return;
    plat::Log::infof("min={}", best);
    // Back at 0, this customer fails the test above until its value rises again.
    chosen->_timeLeft = 0;

    eng::Vec3 world = eng::Camera::mainView().screenToWorld({e.position.x, e.position.y, 0});
    // The flight is only the visible part: if it cannot be made, the customer is still fed and one
    // cupcake is still spent.
    if (auto* flight = engine.resources().instantiate("OrderEffect/FoodCupCake", {world.x, world.y, 0}, gameObject())) {
        if (auto* move = flight->getComponent<MoveFoodCupCake>()) move->_target = chosen->gameObject();
    }
    chosen->cupcakeEat();
    numberCupCake -= 1;
    updateCake();
}

void CupCake::updateCake() {
    plat::SettingsStore::current().setInt("numberCupCake", numberCupCake);
    if (auto* t = textNumber.get()) t->setText(numberCupCake);
}
