// Serving as the kitchen's serving side does it: a whole order in one tap, or one item by its food code.
#pragma once

#include <algorithm>
#include <string>

#include "core/GameSetting.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "hud/TopBar.h"
#include "level/ComboController.h"
#include "level/GameManage.h"
#include "level/GoalType.h"
#include "level/MoveOrder.h"
#include "level/PlayerController.h"

namespace test {

// Each entry set to 0 and its reaction started, then the order completed and the customer retagged.
inline void serveWhole(PlayerController* c) {
    for (int i = 0; i < 3; ++i) {
        if (c->idFood[static_cast<std::size_t>(i)] == 0) continue;
        c->idFood[static_cast<std::size_t>(i)] = 0;
        c->OrderSussuce(i);
    }
    c->OrderDone();
    c->gameObject()->setTag("PlayerDone");
}

// Waiting at the counter for an item: arrived, not leaving, not yet completed.
inline bool waitsForFood(const PlayerController* c) {
    return c->isOrder && !c->hideOrderBanner && c->gameObject()->compareTag("Player");
}

// One item with food code `code` handed over from the station `from` (a plate, glass or side slot), as a tap
// does: the customer tagged "Player" whose order holds the code and who has waited longest gets it; the
// goal counters, the quick-serve streak with its combo popup and the served-item flight follow. False when no
// customer wants the item.
inline bool serveItem(int code, int price, eng::GameObject* from, const std::string& flightFolder = "OrderEffect/") {
    eng::Engine& engine = eng::Engine::get();
    PlayerController* chosen = nullptr;
    int entry = -1;
    for (eng::GameObject* o : engine.findAllWithTag("Player")) {
        auto* c = o->getComponent<PlayerController>();
        if (!c) continue;
        for (int i = 0; i < 3; ++i)
            if (c->idFood[static_cast<std::size_t>(i)] == code && (!chosen || c->_timeLeft > chosen->_timeLeft)) {
                chosen = c;
                entry = i;
                break;
            }
    }
    if (!chosen) return false;

    if (eng::GameObject* flight = engine.resources().instantiate(flightFolder + "Food" + std::to_string(code),
                                                                 from->transform().position(), from)) {
        flight->transform().localScale = eng::Vec3::one();
        if (auto* move = flight->getComponent<MoveOrder>()) move->_target = chosen->gameObject();
    }
    chosen->idFood[static_cast<std::size_t>(entry)] = 0;
    chosen->OrderSussuce(entry);
    const bool complete = std::all_of(chosen->idFood.begin(), chosen->idFood.end(), [](int f) { return f == 0; });
    if (complete) {
        chosen->OrderDone();
        chosen->gameObject()->setTag("PlayerDone");
    }

    using GS = GameSetting;
    switch (GoalType::counter(GS::isFinish)) {
    case GoalType::Counter::Coins:
        GS::Current_Coins += price;
        if (TopBar* bar = TopBar::instance.get()) bar->updateProgressCoin();
        break;
    case GoalType::Counter::Dishes: ++GS::Current_Gems; break;
    case GoalType::Counter::Heart: GS::Current_Heart += complete && chosen->isHeart ? 1 : 0; break;
    case GoalType::Counter::None: break;
    }

    // The quick-serve streak: a serve more than 1 s after the last starts a new one; 3, 4 and 5 pop a combo.
    int& streak = GameManage::coutCombo;
    streak = GameManage::coutTimeCombo > 1.0f && streak > 0 ? 1 : streak + 1;
    if (streak >= 3 && streak <= 5) {
        eng::GameObject* parent = chosen->gameObject()->parent();
        if (eng::GameObject* combo = engine.resources().instantiate("Prefab/Combo", parent)) {
            combo->transform().localPosition = chosen->transform().localPosition;
            combo->transform().localScale = eng::Vec3::one();
            if (auto* c = combo->getComponent<ComboController>()) c->numberCombo = streak;
            combo->setActive(true);
        }
        if (streak == 5) streak = 0;
    }
    GameManage::coutTimeCombo = 0;
    return true;
}

}  // namespace test
