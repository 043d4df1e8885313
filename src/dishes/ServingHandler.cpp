// Serving a plate, drink or side by tap: price, customer choice, flight, station clearing, payment and combos.
#include "dishes/ServingHandler.h"

#include <algorithm>
#include <string>

#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "core/RestaurantProfile.h"
#include "core/SoundManager.h"
#include "dishes/SalePrice.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "level/ComboController.h"
#include "level/GameManage.h"
#include "level/GoalType.h"
#include "level/LevelTopBar.h"
#include "level/MoveOrder.h"
#include "level/PlayerController.h"
#include "platform/Log.h"
#include "stations/CookClock.h"
#include "stations/Fried.h"

namespace {

using GS = GameSetting;

// The dish picture children of the two plate lines.
std::string_view firstLineChild(int restaurant) { return restaurant == 1 ? "Burger" : "Burrito"; }
std::string_view secondLineChild(int restaurant) { return restaurant == 1 ? "Hotdog" : "Taco"; }

// The drink upgrade level that names a restaurant's glass pictures.
int glassLevel(int restaurant) {
    // Restaurant 1 keeps its drink level in a field of its own; the others look it up in their
    // settings record, with level 1 when there is none.
    if (restaurant == 1) return GS::SodaUp;
    const GS::Restaurant* r = GS::restaurant(restaurant);
    return r ? r->level(GS::LevelField::Soda2Up) : 1;
}

// Slot 2 of "Bugger" gives "Bugger2". The spelling is part of the key, so changing it here alone
// would address another entry.
std::string slotKey(std::string_view word, int slot) { return std::string(word) + std::to_string(slot); }

// The top bar's dish and happy-customer bars, where the top bar has them.
template <class Bar>
void redrawDishes(Bar& bar) {
    // The check works because Bar is a template parameter: for a bar without this method the call
    // is dropped at compile time instead of failing to build.
    if constexpr (requires { bar.updateProgressGem(); }) bar.updateProgressGem();
}
template <class Bar>
void redrawHearts(Bar& bar) {
    if constexpr (requires { bar.updateProgressHeart(); }) bar.updateProgressHeart();
}

void tapSound() {
    if (SoundManager* s = SoundManager::instance()) s->Sound_TapFood();
}

}  // namespace

// Returns a reference, so an unknown restaurant number falls back to restaurant 1's profile rather
// than to null.
const RestaurantProfile& ServingHandler::profile() const {
    const RestaurantProfile* p = RestaurantProfile::of(restaurant_);
    return p ? *p : *RestaurantProfile::of(1);
}

GameManage* ServingHandler::Manage() {
    if (!_manage) {
        // The result is cached in _manage. While no controller is found, the next call searches
        // again, so callers must still check for null.
        if (auto* o = eng::Engine::get().findWithTag("GameController")) _manage = o->getComponent<GameManage>();
    }
    return _manage.get();
}

// Time since the last arming tap keeps growing; only its comparison with kDiscardWindow matters.
void ServingHandler::update() { timeTap += eng::Engine::get().time().deltaTime; }

void ServingHandler::onPointerDown(const eng::PointerEvent& e) { Tap(e.position); }

// With a customer found, the order of steps matters: the flight and the station clearing still
// read idFood, so it is zeroed after them, and payment uses the PriceFood set at the start.
void ServingHandler::Tap(eng::Vec2 screen) {
    if (idFood == 0) return;
    if (std::optional<int> price = SalePrice::of(restaurant_, idFood)) PriceFood = *price;

    collectCandidates();
    PlayerController* chosen = _listObjet.empty() ? nullptr : chooseCustomer();
    if (!chosen) {
        _listObjet.clear();
        // A first unwanted tap only arms the discard by restarting the timer. Another one 0.3 s
        // later is inside the 0.5 s window and discards; one 0.8 s later arms again.
        if (timeTap >= kDiscardWindow) {
            timeTap = 0;
        } else if (!discardPlate()) {
            return;
        }
        tapSound();
        return;
    }

    // One entry of the order ticked: the first that holds the code.
    const int code = idFood;
    // The search cannot fail, because collectCandidates kept only customers whose order holds this
    // code. An order of 3, 8, 3 served with a 3 becomes 0, 8, 3 and reports index 0; the second 3
    // still waits.
    const auto entry = std::find(chosen->idFood.begin(), chosen->idFood.end(), code);
    *entry = 0;
    chosen->OrderSussuce(static_cast<int>(entry - chosen->idFood.begin()));

    sendFlight(*chosen, screen);
    clearStation();

    // A zero entry needs nothing more, so all zeros means the order is complete. The new tag takes
    // the customer out of later searches for "Player".
    if (std::all_of(chosen->idFood.begin(), chosen->idFood.end(), [](int f) { return f == 0; })) {
        chosen->OrderDone();
        chosen->gameObject()->setTag("PlayerDone");
        if (chosen->isHeart)
            CaculatorHeart();
        else
            CaculatorGameEnd();
    }
    // clearStation hides the picture; this resets the matching dish state. Restaurants 2 to 7 come
    // through here too, since their plate names share the enum values 0 and 1.
    if (GameManage* m = Manage()) {
        if (_listFoodOrder == ListFood::BurgerOrder) m->SetState_ListDish_Bugger.set(slotKey("Bugger", PanMeatID), 0);
        if (_listFoodOrder == ListFood::HotdogOrder)
            m->SetState_ListDish_Hotdog.set(slotKey("Hotdog", PanSucsageID), 0);
    }
    CaculatorCoins();
    idFood = 0;

    if (tutorialRuns()) tutorialServed();
    comboStep(chosen->gameObject());
    _listObjet.clear();
    tapSound();
}

void ServingHandler::collectCandidates() {
    _listObjet.clear();
    for (eng::GameObject* o : eng::Engine::get().findAllWithTag("Player")) {
        const auto* c = o->getComponent<PlayerController>();
        if (c && std::find(c->idFood.begin(), c->idFood.end(), idFood) != c->idFood.end()) _listObjet.emplace_back(o);
    }
}

// Waits of 4, 9 and 9 choose index 1: 9 beats 4, and the strict comparison keeps the earlier of
// the equals. The first live candidate is taken even at a wait of 0.
PlayerController* ServingHandler::chooseCustomer() {
    // The longest wait wins; on a tie, or when nobody has waited yet, the earlier candidate. Only the
    // candidates of this tap are considered, and one whose object is gone is skipped.
    min = 0;
    idCus = -1;
    PlayerController* chosen = nullptr;
    for (std::size_t i = 0; i < _listObjet.size(); ++i) {
        eng::GameObject* o = _listObjet[i].get();
        auto* c = o ? o->getComponent<PlayerController>() : nullptr;
        if (!c) continue;
        if (!chosen || c->_timeLeft > min) {
            chosen = c;
            idCus = static_cast<int>(i);
            min = std::max(min, c->_timeLeft);
        }
    }
    return chosen;
}

void ServingHandler::sendFlight(PlayerController& to, eng::Vec2 screen) {
    const RestaurantProfile& p = profile();
    // Flights are numbered without the restaurant's offset: with a codeBase of 10000, code 10007
    // loads "Food7".
    const std::string path = std::string(p.flightFolder) + "Food" + std::to_string(idFood - p.codeBase);
    eng::Vec3 at = eng::Camera::mainView().screenToWorld({screen.x, screen.y, 0});
    at.z = 0;

    // During a tutorial the flight is drawn above the tutorial's panels, which hold the plate copies.
    eng::GameObject* parent = gameObject();
    if (tutorialRuns()) {
        const int up = restaurant_ == 1 ? 2 : 3;
        for (int i = 0; i < up && parent->parent(); ++i) parent = parent->parent();
    }
    // A side's flight becomes a sibling of its slot, overriding the tutorial's parent. Sharing
    // that parent is what lets the slot's local position be copied below.
    const bool side = idFood == p.sideCode;
    if (side && gameObject()->parent()) parent = gameObject()->parent();

    eng::GameObject* flight = eng::Engine::get().resources().instantiate(path, at, parent);
    // A missing flight costs only the animation; the caller goes on to clear the station and take
    // payment.
    if (!flight) {
        plat::Log::infof("No flight for food {}: served without it", idFood);
        return;
    }
    flight->transform().localScale = eng::Vec3::one();
    if (side) flight->transform().localPosition = transform().localPosition;
    if (auto* move = flight->getComponent<MoveOrder>()) move->_target = to.gameObject();
}

// The kind of station is told by which child it has, not by _listFoodOrder. A side slot has none
// of these children and is recognised by its code, so idFood must still be set here.
void ServingHandler::clearStation() {
    eng::GameObject* self = gameObject();
    if (eng::GameObject* dish = self->find(firstLineChild(restaurant_))) {
        dish->setActive(false);
    } else if (eng::GameObject* dish2 = self->find(secondLineChild(restaurant_))) {
        dish2->setActive(false);
    } else if (eng::GameObject* glass = self->find("Glass")) {
        refillGlass(*glass);
    } else if (idFood == profile().sideCode) {
        const auto* out = self->getComponent<::Fried>();
        if (GameManage* m = Manage(); m && out) m->List_Fried.set(slotKey("Fried", out->index), 0);
        // The side's picture sits on the slot itself, so only the image is switched off and the
        // slot object stays active.
        if (auto* picture = self->getComponent<eng::Image>()) picture->setEnabled(false);
        idFood = 0;
    }
}

// At upgrade level 2, restaurant 1's empty glass is the art folder followed by "2/glass0".
void ServingHandler::refillGlass(eng::GameObject& glass) {
    const std::string empty = restaurant_ == 1 ? "/glass0" : "/tea0";
    if (auto* picture = glass.getComponent<eng::Image>())
        picture->sprite = eng::Engine::get().resources().sprite(std::string(profile().artFolder) +
                                                                std::to_string(glassLevel(restaurant_)) + empty);
    // Showing the clock restarts it; then it learns how long the refill takes.
    eng::GameObject* clock = gameObject()->find("Clock");
    if (clock) clock->setActive(true);
    auto* cook = clock ? clock->getComponent<CookClock>() : nullptr;
    if (!cook) {
        plat::Log::infof("Glass \"{}\" has no clock: served, not refilled", gameObject()->name());
        return;
    }
    cook->_timeNum = GameConstan::fastCooking ? GS::TimeSoda * 0.5f : GS::TimeSoda;
}

// Glasses and side slots have neither plate child, so nothing is thrown away, yet the result is
// true and the tap still sounds.
bool ServingHandler::discardPlate() {
    if (gameObject()->find(firstLineChild(restaurant_))) {
        throwPlateAway(true);
    } else if (gameObject()->find(secondLineChild(restaurant_))) {
        throwPlateAway(false);
    }
    return true;
}

// Clearing the code first makes further taps on the plate return at once. Without a level
// controller the dish is still hidden, but its state entry and the bin are left alone.
void ServingHandler::throwPlateAway(bool firstLine) {
    idFood = 0;
    if (GameManage* m = Manage()) {
        if (firstLine)
            m->SetState_ListDish_Bugger.set(slotKey("Bugger", PanMeatID), 0);
        else
            m->SetState_ListDish_Hotdog.set(slotKey("Hotdog", PanSucsageID), 0);
        if (eng::GameObject* bin = m->RecycleBin.get())
            if (auto* anim = bin->getComponent<eng::Animator>()) anim->setTrigger("Open");
    }
    const std::string_view child = firstLine ? firstLineChild(restaurant_) : secondLineChild(restaurant_);
    if (eng::GameObject* dish = gameObject()->find(child)) dish->setActive(false);
    if (SoundManager* s = SoundManager::instance()) s->SoundRecycleBin();
}

// Runs for each served item. At a price of 12, a coin goal adds 12 coins, and a dish goal adds one
// gem and 12 coins. A heart counter adds nothing here. Totals change even without a top bar.
void ServingHandler::CaculatorCoins() {
    const int goal = GS::isFinish;
    LevelTopBar* bar = LevelTopBar::plugged.get();
    switch (GoalType::counter(goal)) {
    case GoalType::Counter::Coins:
        GS::Current_Coins += PriceFood;
        if (bar) {
            bar->updateProgressCoin();
            bar->updateProcessXP(PriceFood);
        }
        break;
    case GoalType::Counter::Dishes:
        GS::Current_Gems += 1;
        GS::Current_Coins += PriceFood;
        if (bar) {
            bar->updateProcessXP(PriceFood);
            redrawDishes(*bar);
        }
        break;
    case GoalType::Counter::Heart:
    case GoalType::Counter::None: break;
    }
}

// Runs once per completed order, and pays the price of the item that completed it, not the sum of
// the order.
void ServingHandler::CaculatorHeart() {
    if (!GoalType::isHeartGoal(GS::isFinish)) return;
    GS::Current_Heart += 1;
    GS::Current_Coins += PriceFood;
    if (LevelTopBar* bar = LevelTopBar::plugged.get()) {
        bar->updateProcessXP(PriceFood);
        redrawHearts(*bar);
    }
}

// The counterpart for a customer whose isHeart is false: the same coins and XP, but no heart is
// counted.
void ServingHandler::CaculatorGameEnd() {
    if (!GoalType::isHeartGoal(GS::isFinish)) return;
    GS::Current_Coins += PriceFood;
    if (LevelTopBar* bar = LevelTopBar::plugged.get()) bar->updateProcessXP(PriceFood);
}

// The counter is static, so serves from different stations build one combo. Quick serves count 1,
// 2, 3, 4, 5, with popups at 3, 4 and 5, then start over. A late serve after 3 sets the count to 1
// and shows nothing.
void ServingHandler::comboStep(eng::GameObject* customer) {
    int& count = GameManage::coutCombo;
    if (GameManage::coutTimeCombo > GameConstan::timeCoutCombo && count > 0) {
        count = 1;
    } else {
        ++count;
        eng::Engine& engine = eng::Engine::get();
        if (count == 3) {
            CallCombo(customer, 3);
        } else if (count == 4) {
            if (auto* older = engine.findObjectOfType<ComboController>()) older->numberCombo = 0;
            CallCombo(customer, 4);
        } else if (count == 5) {
            count = 0;
            // Older popups are zeroed before the new one is created; the other way round, the loop
            // would reach the new popup too.
            for (ComboController* older : engine.findObjectsOfType<ComboController>()) older->numberCombo = 0;
            CallCombo(customer, 5);
        }
    }
    // Each serve restarts the timer, so the limit applies to the gap between two serves, not to
    // the whole combo.
    GameManage::coutTimeCombo = 0;
}

void ServingHandler::CallCombo(eng::GameObject* g, int number) {
    if (!g) return;
    // The popup shares the customer's parent, so copying the local position puts it exactly where
    // the customer stands.
    eng::GameObject* popup = eng::Engine::get().resources().instantiate("Prefab/Combo", g->parent());
    if (!popup) return;
    popup->transform().localScale = eng::Vec3::one();
    popup->transform().localPosition = g->transform().localPosition;
    // The number is set before the popup is activated, so it is already in place when the popup
    // shows.
    if (auto* combo = popup->getComponent<ComboController>()) combo->numberCombo = number;
    popup->setActive(true);
}
