// A restaurant-1 kitchen built in the test: three pans, plates and side slots per line, the glasses of every
// drink level, the fryer, the supplies, the bin and a lost screen, with sounds and smoke templates registered.
#pragma once

#include <string>

#include "core/SoundFixture.h"
#include "level/GameManage.h"
#include "stations/DragButton.h"
#include "stations/TimeCooking.h"

namespace test {

class KitchenFixture : public SoundFixture {
protected:
    KitchenFixture();
    ~KitchenFixture() override;

    // Builds the kitchen and starts the level (the level controller's start, then the stations' set-up).
    void startKitchen();
    GameManage& manage() { return *GameManage::current(); }

    // The station controller of a supply ("Meat", "Bun1" ...), a round or square pan, or the fryer.
    DragButton& supply(const std::string& name);
    DragButton& roundPan(int i);
    DragButton& squarePan(int i);
    TimeCooking& roundClock(int i) { return *manage().Clock_Round[i]->getComponent<TimeCooking>(); }
    TimeCooking& squareClock(int i) { return *manage().Clock_Square[i]->getComponent<TimeCooking>(); }
    TimeCooking& fryerClock() { return *manage().ClockMachine->getComponent<TimeCooking>(); }
    // The food code of a first-line plate, a second-line plate, a glass (by its clock) or a side slot.
    int burgerCode(int i);
    int hotdogCode(int i);
    int sideCode(int i);
    int glassCode(eng::GameObject* clock);
    int entry(const StateRegistry& registry, const std::string& key) { return registry.get(key).value_or(-1); }

    // Stops the effect player, so that the next effect is the press's own.
    void silenceEffects();
    // The clip heard last, its path without the folder ("sound_materialOther"), or "" when nothing plays.
    std::string lastEffect();
    static std::string sprite(const eng::Ref<eng::Image>& image) { return image ? image->sprite.path : "?"; }
    static bool shown(const eng::Ref<eng::GameObject>& o) { return GameManage::isShowing(o); }

    eng::GameObject* kitchen_ = nullptr;
};

}  // namespace test
