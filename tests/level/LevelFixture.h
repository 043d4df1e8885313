// The level test fixture: the real gameplay scene with plain customer templates and known level values.
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "level/GameManage.h"
#include "level/ListOrder.h"
#include "level/PlayerController.h"
#include "platform/SettingsStore.h"
#include "support/Harness.h"

namespace test {

class LevelFixture : public Harness {
protected:
    LevelFixture();
    ~LevelFixture() override;

    // The level values of a level of restaurant 1 that every test starts from; a test changes what it needs.
    static void resetLevelState();

    // Loads the gameplay scene of the restaurant at once (activation runs, no frame yet).
    void startLevel(int restaurant = 1);
    GameManage& manage() { return *GameManage::current(); }
    plat::SettingsStore& store() { return plat::SettingsStore::current(); }

    std::vector<PlayerController*> customers();
    // A customer standing at a local x under the customers' parent, as if it had walked there.
    PlayerController* placeCustomer(float localX);
    // Every counter slot taken or every slot free.
    void setSlotsTaken(bool taken);
    bool slotTaken(int i) { return manage().slot(i)->checkCus; }
    static bool shown(const eng::Ref<eng::GameObject>& o) { return GameManage::isShowing(o); }
    // Stops the level's arrival chain so that a test drives InitChar itself.
    void stopArrivals() { manage().cancelInvoke("InitChar"); }
};

}  // namespace test
