// The headless player's pacing, gestures and the kitchen-independent part of its choices.
#include "support/KitchenBot.h"

#include <algorithm>
#include <bit>
#include <string>

#include "core/GameSetting.h"
#include "dishes/ServingHandler.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/UiLayout.h"
#include "level/GameManage.h"
#include "level/GoalType.h"
#include "level/PlayerController.h"
#include "stations/StationKit.h"

namespace test {

namespace {

// Plays a level by feeding the input queue one pointer event per frame. Once the running gesture
// has been sent and the gap has passed, look rebuilds the list of wanted codes and decide picks
// one gesture from it: serving, the subclass's cooking, throwing away, then coins. Subclasses plan
// with demand, plateOrders and assign, which all work from that same list, so their answers hold
// for the current look.
constexpr int kDragSteps = 4;

GameManage& levelOf(eng::Engine&) {
    GameManage* m = GameManage::current();
    // The bot keeps this reference for its whole life, so it has to be made after the level scene
    // is loaded and used for that level only.
    if (!m) throw std::logic_error("the bot plays a level scene");
    return *m;
}

bool holdsItem(const ServingHandler* h) {
    if (!h || h->idFood == 0 || !h->gameObject()->activeInHierarchy()) return false;
    // A side output's portion shows only while it is there.
    const auto* picture = h->gameObject()->getComponent<eng::Image>();
    // A station without a picture counts as holding its item; one with a picture must also have it
    // enabled.
    return !picture || picture->enabled();
}

}  // namespace

KitchenBot::KitchenBot(eng::Engine& engine)
    : engine_(engine), level_(levelOf(engine)),
      stations_(level_.gameObject()->getComponentsInChildren<ServingHandler>(true)) {}

eng::Vec2 KitchenBot::centre(const eng::GameObject* o) { return eng::UiLayout::screenCenter(o->transform()); }

void KitchenBot::beforeFrame() {
    // look must run before decide, which reads the list it fills. When decide finds nothing to do,
    // nextLook_ stays put and the bot looks again on the next frame.
    if (pending_.empty() && engine_.time().time >= nextLook_ && (look(), decide())) {
        // The gap runs from the start of a gesture. A drag takes six frames, about 0.1 s at 60
        // frames a second, so the gap and not the queue normally sets the pace.
        nextLook_ = engine_.time().time + kGestureGap;
        ++gestures_;
    }
    if (pending_.empty()) return;
    // A single event goes out per frame, so a press and its release are never queued in the same
    // frame. The first one leaves in the frame of the decision.
    const Event e = pending_.front();
    pending_.pop_front();
    eng::Input& input = engine_.input();
    switch (e.kind) {
    case Event::Down: input.queuePointerDown(e.at); break;
    case Event::Move: input.queuePointerMove(e.at); break;
    case Event::Up: input.queuePointerUp(e.at); break;
    }
}

bool KitchenBot::tap(const eng::GameObject* o) {
    if (!shown(o)) return false;
    const eng::Vec2 at = centre(o);
    pending_.push_back({Event::Down, at});
    pending_.push_back({Event::Up, at});
    return true;
}

// Both centres are fixed now, and later movement of either object is not followed. From x 100 to
// 200 the queue gets a down at 100, moves to 125, 150, 175 and 200, and an up at 200.
bool KitchenBot::drag(const eng::GameObject* from, const eng::GameObject* to) {
    if (!shown(from) || !shown(to)) return false;
    const eng::Vec2 a = centre(from), b = centre(to);
    pending_.push_back({Event::Down, a});
    for (int i = 1; i <= kDragSteps; ++i)
        pending_.push_back({Event::Move, a + (b - a) * (static_cast<float>(i) / kDragSteps)});
    pending_.push_back({Event::Up, b});
    return true;
}

void KitchenBot::look() {
    wanted_.clear();
    std::vector<PlayerController*> waiting;
    for (const auto& ref : level_.customers())
        // Its order bubble shows: at the counter, not served in full, not leaving.
        if (PlayerController* c = ref.get(); c && c->isActiveAndEnabled() && c->gameObject()->compareTag("Player") &&
                                             c->isOrder && !c->hideOrderBanner)
            waiting.push_back(c);
    // As the patience bars show, the longest wait first; where nobody has to stay, whoever can still leave happy
    // (its heart shows) before the rest. Equal waits keep the customers' order on screen.
    const bool mustStay = GoalType::rule(GameSetting::isFinish) == GoalType::Rule::NoCustomerLeft;
    // A larger _timeLeft counts as the longer wait. With values 5 (heart shown) and 9 (no heart),
    // the 5 goes first, but the 9 does when nobody may leave. The sibling index settles ties
    // because std::sort does not keep equal elements in order.
    std::sort(waiting.begin(), waiting.end(), [mustStay](const PlayerController* a, const PlayerController* b) {
        if (!mustStay && a->isHeart != b->isHeart) return a->isHeart;
        if (a->_timeLeft != b->_timeLeft) return a->_timeLeft > b->_timeLeft;
        return a->gameObject()->siblingIndex() < b->gameObject()->siblingIndex();
    });
    for (const PlayerController* c : waiting)
        for (int code : c->idFood)
            if (code != 0) wanted_.push_back(code);
}

bool KitchenBot::isWanted(int code) const { return std::find(wanted_.begin(), wanted_.end(), code) != wanted_.end(); }

std::vector<int> KitchenBot::demand() const {
    std::vector<int> left = wanted_;
    for (ServingHandler* h : readyItems())
        if (auto it = std::find(left.begin(), left.end(), h->idFood); it != left.end()) left.erase(it);
    return left;
}

std::vector<int> KitchenBot::plateOrders() const {
    std::vector<int> orders = wanted_;
    for (ServingHandler* h : readyItems()) {
        // Dishes on plates are not subtracted here: assign matches them to these orders itself,
        // and taking them off first would count them twice.
        const bool plate = h->_listFoodOrder == ServingHandler::ListFood::BurgerOrder ||
                           h->_listFoodOrder == ServingHandler::ListFood::HotdogOrder;
        if (auto it = std::find(orders.begin(), orders.end(), h->idFood); !plate && it != orders.end()) orders.erase(it);
    }
    return orders;
}

// Greedy by rank: an earlier order takes its best dish even if a later order is then left without
// one.
std::vector<int> KitchenBot::assign(const std::vector<int>& orders, std::vector<Dish>& dishes,
                                    const std::function<int(int, int)>& toppingsOf,
                                    const std::function<bool(const Dish&, int)>& canTop) {
    std::vector<int> left;
    for (int rank = 0; rank < static_cast<int>(orders.size()); ++rank) {
        const int code = orders[static_cast<std::size_t>(rank)];
        Dish* best = nullptr;
        int bestSteps = 0;
        for (Dish& d : dishes) {
            const int want = toppingsOf(code, d.line);
            // A topping cannot be taken off, so the dish may hold none that the order lacks. For
            // want 0b101, a dish with 0b001 fits and needs one more topping, while 0b010 is
            // refused. A target of 0 is a real plain dish, which is why only a negative one means
            // unclaimed.
            if (d.target >= 0 || want < 0 || (want & d.toppings) != d.toppings || !canTop(d, want)) continue;
            const int steps = std::popcount(static_cast<unsigned>(want & ~d.toppings)) + d.setup;
            // On equal steps the dish listed first keeps its place.
            if (!best || steps < bestSteps) best = &d, bestSteps = steps;
        }
        if (best) {
            best->target = toppingsOf(code, best->line), best->rank = rank;
        } else {
            left.push_back(code);
        }
    }
    return left;
}

bool KitchenBot::sideMachineHasRoom(int machineLevel) const {
    return !level_.StateMachine.is("Machine", 1) && StationKit::machineHasRoom(level_.List_Fried, machineLevel);
}

std::vector<ServingHandler*> KitchenBot::readyItems() const {
    std::vector<ServingHandler*> items;
    for (ServingHandler* h : stations_)
        if (holdsItem(h)) items.push_back(h);
    return items;
}

bool KitchenBot::mayDiscard() const { return GameSetting::isFinish != 12; }

bool KitchenBot::decide() {
    // The second tap of a discard, while its window is open.
    if (const ServingHandler* plate = arming_) {
        // Cleared before the checks, so the second tap is tried at one look only. If the dish has
        // become wanted or the window has closed, the look goes on with the usual choices.
        arming_ = nullptr;
        if (holdsItem(plate) && !isWanted(plate->idFood) && plate->tapWindow() < ServingHandler::kDiscardWindow)
            return tap(plate->gameObject());
    }
    // Short-circuiting keeps this to one gesture per look, and serving comes first because a
    // served plate is free for new food.
    if (serve() || cook()) return true;
    if (mayDiscard()) {
        if (ServingHandler* junk = junkPlate()) {
            // This tap only opens the discard window; the next look sends the second one.
            arming_ = junk;
            return tap(junk->gameObject());
        }
    }
    return collectPile();
}

bool KitchenBot::serve() {
    // Items are tried in station order, not by how pressing their orders are; a subclass can hold
    // one back through mayServe.
    for (ServingHandler* h : readyItems())
        if (isWanted(h->idFood) && mayServe(*h)) return tap(h->gameObject());
    return false;
}

bool KitchenBot::collectPile() {
    for (const auto& pile : level_.coins)
        if (shown(pile.get())) return tap(pile.get());
    return false;
}

}  // namespace test
