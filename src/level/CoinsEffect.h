// A coin pile at a counter slot: holds a served customer's tip until tapped or collected 5 s later.
#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/PointerEvents.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/RefRemap.h"

class GameManage;

class CoinsEffect : public eng::Behaviour<CoinsEffect>, public eng::PointerDownHandler {
public:
    static constexpr float kCollectAfter = 5;  // seconds a shown pile waits before it collects itself

    int id = 0;     // the pile's counter slot in the level controller's ListOrders
    int bonus = 0;  // the tip to pay
    eng::Prefab StarEffect;  // the coin flight; its first child flies it to the top bar
    eng::Ref<eng::GameObject> Topbar;
    eng::Ref<GameManage> _manage;

    GameManage* Manage();

    void onPointerDown(const eng::PointerEvent& e) override;
    // Collects the pile as if it were pressed at this world position.
    void ClickCoin(eng::Vec3 position);
    // Collects the pile without a touch and without the cash sound.
    void DestroyCoins();
    void AddCoinTopbar();

    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override { r(Topbar); }

protected:
    void onEnable() override;
    void update() override;

private:
    eng::GameObject* sendFlight(const eng::Vec3* touch);
    void freeSlot();

    bool waitsForLesson_ = false;  // shown during the restaurant-1 lesson, so it waits for a tap until its end
};
