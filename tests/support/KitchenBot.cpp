// The headless player's pacing, gestures and the kitchen-independent part of its choices.
#include "support/KitchenBot.h"

#include <algorithm>
#include <bit>

#include "core/GameSetting.h"
#include "dishes/ServingHandler.h"
#include "engine/Input.h"
#include "engine/UiLayout.h"

namespace test {

namespace {

constexpr int kDragSteps = 4;

eng::Vec2 centre(const eng::GameObject* o) { return eng::UiLayout::screenCenter(o->transform()); }

}  // namespace

KitchenBot::KitchenBot(eng::Engine& engine, std::unique_ptr<KitchenSight> sight)
    : engine_(engine), sight_(std::move(sight)) {}

// Hands the engine at most one pointer event per call, so a tap spans two calls and a drag six.
// The kitchen is looked at only once the queue has run empty, so no gesture is decided while
// another is still being played. The first event of a new gesture goes out in the same call that
// chose it.
void KitchenBot::beforeFrame() {
    if (pending_.empty() && engine_.time().time >= nextLook_) {
        view_ = {};
        sight_->see(view_);
        if (decide()) {
            // Counted from the gesture's start, not from its last event.
            nextLook_ = engine_.time().time + kGestureGap;
            ++gestures_;
        } else {
            nextLook_ = engine_.time().time + idleGap_;
        }
    }
    if (pending_.empty()) return;
    const Event e = pending_.front();
    pending_.pop_front();
    eng::Input& input = engine_.input();
    switch (e.kind) {
    case Event::Down: input.queuePointerDown(e.at); break;
    case Event::Move: input.queuePointerMove(e.at); break;
    case Event::Up: input.queuePointerUp(e.at); break;
    }
}

bool KitchenBot::tap(eng::Vec2 at) {
    pending_.push_back({Event::Down, at});
    pending_.push_back({Event::Up, at});
    return true;
}

bool KitchenBot::drag(eng::Vec2 a, eng::Vec2 b) {
    pending_.push_back({Event::Down, a});
    // The moves run in equal parts: from x = 0 to 100 they land on 25, 50, 75 and 100, so the
    // pointer is already at the target when the release is queued.
    for (int i = 1; i <= kDragSteps; ++i)
        pending_.push_back({Event::Move, a + (b - a) * (static_cast<float>(i) / kDragSteps)});
    pending_.push_back({Event::Up, b});
    return true;
}

bool KitchenBot::tap(const eng::GameObject* o) { return shown(o) && tap(centre(o)); }

bool KitchenBot::drag(const eng::GameObject* from, const eng::GameObject* to) {
    return shown(from) && shown(to) && drag(centre(from), centre(to));
}

bool KitchenBot::isWanted(int code) const { return std::find(wanted().begin(), wanted().end(), code) != wanted().end(); }

std::vector<int> KitchenBot::demand() const {
    std::vector<int> left = wanted();
    for (const KitchenView::Item& i : view_.items)
        if (auto it = std::find(left.begin(), left.end(), i.code); it != left.end()) left.erase(it);
    // One ready item takes off one order: with a code wanted twice and ready once, one order for
    // it stays.
    return left;
}

std::vector<int> KitchenBot::plateOrders() const {
    std::vector<int> orders = wanted();
    // Orders matched by an item on a plate stay in the list, because `assign` has to give them to
    // that dish.
    for (const KitchenView::Item& i : view_.items)
        if (auto it = std::find(orders.begin(), orders.end(), i.code); !i.plate && it != orders.end()) orders.erase(it);
    return orders;
}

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
            // Toppings are only ever added, so a dish fits when the order has all of its bits:
            // 0b001 can become 0b011, but 0b100 cannot. A dish already given to an earlier order
            // is passed over.
            if (d.target >= 0 || want < 0 || (want & d.toppings) != d.toppings || !canTop(d, want)) continue;
            // For want 0b111, a dish with 0b001 and a setup of 1 takes 2 + 1 = 3 steps. On a tie
            // the earlier dish in the list is kept.
            const int steps = std::popcount(static_cast<unsigned>(want & ~d.toppings)) + d.setup;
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

bool KitchenBot::mayDiscard() const { return GameSetting::isFinish != 12; }

const KitchenView::Item* KitchenBot::item(int id) const {
    for (const KitchenView::Item& i : view_.items)
        if (i.id == id) return &i;
    return nullptr;
}

bool KitchenBot::decide() {
    // The second tap of a discard, while its window is open.
    if (arming_ >= 0) {
        // The view has been rebuilt since the first tap, so the plate is looked up again by id.
        // The second tap is dropped if the dish has changed, is wanted by now, or the window has
        // passed.
        const KitchenView::Item* plate = item(arming_);
        arming_ = -1;
        if (plate && plate->code == armedCode_ && !isWanted(plate->code) &&
            engine_.time().time - armedAt_ < ServingHandler::kDiscardWindow)
            return tap(plate->at);
    }
    // The short circuit keeps a look to one gesture: cooking is considered only when nothing could
    // be served.
    if (serve() || cook()) return true;
    if (mayDiscard()) {
        if (const KitchenView::Item* junk = item(junkPlate())) {
            // This tap only arms the discard; the next look, at least kGestureGap later, makes the
            // second one before anything else.
            arming_ = junk->id, armedCode_ = junk->code, armedAt_ = engine_.time().time;
            return tap(junk->at);
        }
    }
    return collectPile();
}

bool KitchenBot::serve() {
    // A wanted item that is held back doesn't stop the search; later items can still be served.
    for (const KitchenView::Item& i : view_.items)
        if (isWanted(i.code) && mayServe(i)) return tap(i.at);
    return false;
}

bool KitchenBot::collectPile() { return !view_.coins.empty() && tap(view_.coins.front()); }

}  // namespace test
