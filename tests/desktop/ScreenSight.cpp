// Reading a kitchen from the drawn frame: each slot's picture against reference pictures of what may stand there.
#include "ScreenSight.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/GameSetting.h"
#include "core/RestaurantProfile.h"
#include "dishes/DropFood.h"
#include "dishes/FoodCode.h"
#include "dishes/ServingHandler.h"
#include "dishes/ToppingDropTarget.h"
#include "engine/Image.h"
#include "engine/UiLayout.h"
#include "level/GameManage.h"
#include "level/GoalType.h"
#include "level/MenuOrder.h"
#include "level/PlayerController.h"
#include "stations/BurritoStation.h"
#include "stations/DragButton.h"
#include "stations/StationArt.h"
#include "stations/StationKit.h"

namespace test {

namespace {

using GS = GameSetting;
// Turns drawn frames into a KitchenView by finding, for each slot, the look whose picture lies
// nearest to the pixels there. The constructor builds the tables of looks; see grabs a frame,
// stores on its first pass how the empty slots look, and then lets orders, lines and counterItems
// fill the view. Positions and visibility come from the engine's objects, what lies in a slot
// comes from pixels. References are painted on the frame's own surface, but shot_ points to grab's
// copy, so drawing them in the middle of a pass does not disturb the frame being read.
constexpr int kGrid = 16;
// A pan look's state: the stage started and the stages done, or burnt.
constexpr int stage(int entry, int done) { return entry * 10 + done; }
// Stage states run from stage(1, 0) = 10 to stage(3, 3) = 33, so 99 cannot be mistaken for one.
constexpr int kBurnt = 99;

// The first look of a sprite stays. Looks set by hand before addRows runs thus keep their state
// and code, and a picture named by several rows is compared once.
void addLook(std::vector<ScreenSight::Look>& looks, ScreenSight::Look look) {
    if (std::none_of(looks.begin(), looks.end(), [&](const ScreenSight::Look& l) { return l.sprite == look.sprite; }))
        looks.push_back(std::move(look));
}

bool shown(const eng::GameObject* o) { return o && o->activeInHierarchy(); }
eng::Vec2 centre(const eng::GameObject* o) { return eng::UiLayout::screenCenter(o->transform()); }

// Sum of the red, green and blue differences, from 0 to 765: 0x242630 against 0x303030 gives 12 +
// 10 + 0 = 22.
int channelDistance(std::uint32_t a, std::uint32_t b) {
    return std::abs(static_cast<int>((a >> 16) & 255) - static_cast<int>((b >> 16) & 255)) +
           std::abs(static_cast<int>((a >> 8) & 255) - static_cast<int>((b >> 8) & 255)) +
           std::abs(static_cast<int>(a & 255) - static_cast<int>(b & 255));
}

}  // namespace

// Needs a running level, since GameManage::current() is dereferenced at once. The upgrade levels
// that choose the art are read here and not again, so a ScreenSight fits the level it was made
// for.
ScreenSight::ScreenSight(eng::Engine& engine, OffscreenFrame& frame)
    : engine_(engine), frame_(frame), level_(*GameManage::current()), restaurant_(level_.Restaurant_NR) {
    // The plate looks must be filled first: orderLooks_ is built from those that carry a dish
    // code.
    if (restaurant_ == 1) burgerLooks();
    else burritoLooks();
    const RestaurantProfile& p = *RestaurantProfile::of(restaurant_);
    // An order shows the picture of the dish it wants.
    for (const auto& looks : plateLooks_)
        for (const Look& l : looks)
            if (l.code != 0 && l.code != BurritoStation::kTacoMeatCode) orderLooks_.push_back(l);
    orderLooks_.push_back({std::string(p.orderFolder) + "drink", 0, p.drinkCode});
    orderLooks_.push_back({std::string(p.orderFolder) + (restaurant_ == 1 ? "fries" : "nacho"), 0, p.sideCode});
    // Code 0 marks a dish already served: orders recognises the picture but wants nothing for it.
    orderLooks_.push_back({"Order/done_order", 0, 0});
    for (std::string_view name : {ToppingDropTarget::Salad, ToppingDropTarget::Guacamole, ToppingDropTarget::Chilli,
                                  ToppingDropTarget::Yogurt, ToppingDropTarget::TacoShell})
        if (eng::GameObject* o = level_.gameObject()->findDescendant(name)) toppings_.push_back(o);
}

// A plate's state counts its steps and its code names the dish on it; code 0 means there is
// nothing to serve yet.
void ScreenSight::burgerLooks() {
    const std::string burgers = StationKit::art("Upgrade/Up", GS::BurgerUp, "");
    const std::string hotdogs = StationKit::art("Upgrade/Up", GS::HotdogUp, "");
    plateLooks_[0] = {{burgers + "/burger1", 1, 0}, {burgers + "/burger2", 2, FoodCode::Burger}};
    plateLooks_[1] = {{hotdogs + "/hd1", 1, 0}, {hotdogs + "/hd6", 2, FoodCode::Hotdog}};
    addRows(DropFood::rows());
    for (int line = 0; line < 2; ++line) {
        const std::string pan = line == 0 ? StationKit::art("Upgrade/Up", GS::MeatUp, "/meat")
                                          : StationKit::art("Upgrade/Up", GS::SausageUp, "/sausage");
        panLooks_[line] = {{pan + "1", stage(1, 0), 0}, {pan + "2", stage(1, 1), 0}, {pan + "3", kBurnt, 0}};
    }
}

// Turns the kitchen's drop rules into plate looks: a row gives the picture, state and code a plate
// has after that drop, so the plates reachable through these rows can be recognised.
void ScreenSight::addRows(std::span<const DropTarget::Row> rows) {
    for (const DropTarget::Row& row : rows) {
        // A row's picture is named in the art folder of its restaurant, at that line's upgrade level.
        const bool first = row.line == DropTarget::Line::First;
        // An artRestaurant of 0 means the row uses the art of the restaurant being played.
        const int art = row.artRestaurant ? row.artRestaurant : restaurant_;
        // Restaurant 1 keeps its upgrade levels in GameSetting itself, the others in a record per
        // restaurant.
        const int level = art == 1 ? (first ? GS::BurgerUp : GS::HotdogUp)
                                   : GS::restaurant(art)->level(first ? GS::LevelField::BurritoUp : GS::LevelField::TacoUp);
        addLook(plateLooks_[first ? 0 : 1],
                {StationKit::art(RestaurantProfile::of(art)->artFolder, level, row.picture), row.to, row.code});
    }
}

// The looks depend on the kitchen's flow as well as on the upgrades. A look the flow cannot
// produce is left out, since one more picture is one more chance of a wrong match.
void ScreenSight::burritoLooks() {
    const RestaurantProfile& p = *RestaurantProfile::of(restaurant_);
    const GS::Restaurant& fields = *GS::restaurant(restaurant_);
    auto upgraded = [&](bool first, std::string_view item) {
        return StationKit::art(p.artFolder, fields.level(first ? GS::LevelField::BurritoUp : GS::LevelField::TacoUp), item);
    };
    auto base = [&](std::string_view item) { return std::string(p.baseFolder) + std::string(item); };
    const int codeBase = p.codeBase;
    // Plates: laid, readied (cheese or a shell), the food on them, then every topping set.
    plateLooks_[0] = {{base("/dish_burrito"), 1, 0}, {upgraded(true, "/burrito_1"), 2, codeBase + 1}};
    if (p.flow == KitchenFlow::CheeseOnPlate)
        plateLooks_[0].push_back({upgraded(true, "/burrito_0"), BurritoStation::kCheeseOnPlate, 0});
    plateLooks_[1] = {{base("/dish"), 1, 0}};
    if (p.flow == KitchenFlow::ThreeStageBurrito) {
        plateLooks_[1].push_back({upgraded(false, "/pasta-1"), 2, BurritoStation::kTacoMeatCode});
    } else {
        plateLooks_[1].push_back({upgraded(false, "/taco_0"), 2, 0});
        plateLooks_[1].push_back({upgraded(false, "/taco_1"), 3, codeBase + 7});
    }
    addRows(ToppingDropTarget::rows(restaurant_));
    // The burrito pan: each stage cooking (its animation), each stage done, burnt; the taco meat pan.
    panLooks_[0] = {{base("/burrito_1"), stage(1, 0), 0}, {base("/burrito_2"), stage(1, 1), 0},
                    {base("/burrito_burn"), kBurnt, 0}};
    // These flows cook the burrito in at least two stages. stage(2, 1) is the second stage cooking
    // with the first one done, stage(2, 2) the second one done.
    if (p.flow != KitchenFlow::CheeseOnPlate) {
        panLooks_[0].push_back({base("/burrito_3"), stage(2, 1), 0});
        panLooks_[0].push_back({base("/burrito_6"), stage(2, 2), 0});
        panLooks_[0].push_back({base("/burrito_burn2"), kBurnt, 0});
    }
    if (p.flow == KitchenFlow::ThreeStageBurrito) {
        panLooks_[0].push_back({base("/burrito_4"), stage(3, 2), 0});
        panLooks_[0].push_back({"Restaurant2/Up1/cook-anim-pizza__9", stage(3, 3), 0});
    }
    panLooks_[1] = {{base("/meat_1"), stage(1, 0), 0}, {base("/meat_2"), stage(1, 1), 0}, {base("/meat_3"), kBurnt, 0}};
}

// Mean channelDistance over a 16 by 16 grid of points, so the result does not depend on the slot's
// size. Both pictures are read in window coordinates and must cover r, as points outside a picture
// read as 0.
double ScreenSight::distance(const Pixels& a, const Pixels& b, const eng::Rect& r) {
    long total = 0;
    int n = 0;
    for (int j = 0; j < kGrid; ++j)
        for (int i = 0; i < kGrid; ++i) {
            // Inside a small margin: the rounded corners stay out, the badges along the edges count.
            const int x = static_cast<int>(r.x + r.w * (0.08f + 0.84f * (i + 0.5f) / kGrid));
            // With y 100 and height 64 the first row of points falls on 106 and the last on 157.
            const int y = static_cast<int>(r.y + r.h * (0.08f + 0.84f * (j + 0.5f) / kGrid));
            total += channelDistance(a.at(x, y), b.at(x, y));
            ++n;
        }
    return n ? static_cast<double>(total) / n : 0;
}

// Draws a reference once and keeps it, as the same sprites are compared in frame after frame. The
// key rounds the rectangle to whole pixels, so a slot that moves by less may reuse an earlier
// picture. alike holds two results at once, so references_ must keep its entries in place when it
// grows.
const Pixels& ScreenSight::reference(const std::string& sprite, const eng::Rect& r, eng::Color tint) {
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    const auto key = std::make_tuple(sprite, static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
                                     static_cast<int>(std::lround(r.w)), static_cast<int>(std::lround(r.h)),
                                     byte(tint.r) << 24 | byte(tint.g) << 16 | byte(tint.b) << 8 | byte(tint.a));
    auto it = references_.find(key);
    if (it == references_.end()) it = references_.emplace(key, frame_.reference(sprite, r, tint)).first;
    return it->second;
}

// The object must not be null. An object without an Image gets a white tint, and empty stays
// without pixels, which tells recognise to use the fixed limit.
ScreenSight::Slot ScreenSight::slot(const std::string& name, const eng::GameObject* o) const {
    const auto* image = o->getComponent<eng::Image>();
    return {name, frame_.toWindow(eng::UiLayout::screenRect(o->transform())), {},
            image ? image->color : eng::Color::white()};
}

// The first call for a name fixes the slot's rectangle, tint and empty picture; later calls return
// them unchanged. That first call must therefore come while the slot is empty and shot_ is set,
// which the first pass of see arranges.
const ScreenSight::Slot& ScreenSight::emptySlot(const std::string& name, const eng::GameObject* o) {
    auto it = slots_.find(name);
    if (it == slots_.end()) {
        // Without an object the slot has a zero rectangle at the window's corner, and it keeps
        // that under this name.
        Slot made = o ? slot(name, o) : Slot{name, {}, {}};
        made.empty = shot_->part(made.rect);
        it = slots_.emplace(name, std::move(made)).first;
    }
    return it->second;
}

// Returns the nearest look, or null when nothing is close enough. The pointer leads into looks, so
// that vector must outlive it.
const ScreenSight::Look* ScreenSight::recognise(const Slot& s, const std::vector<Look>& looks) {
    const Look* best = nullptr;
    // A look has to beat the empty slot, or kSame where no empty picture is stored. With the empty
    // slot at 40 and two looks at 12 and 9 the second look wins; with the empty slot at 3 the
    // result is null. On a tie the earlier look stays.
    double bestDistance = s.empty.width ? distance(*shot_, s.empty, s.rect) : kSame;
    for (const Look& l : looks)
        if (const double d = distance(*shot_, reference(l.sprite, s.rect, s.tint), s.rect); d < bestDistance)
            best = &l, bestDistance = d;
    return best;
}

void ScreenSight::see(KitchenView& view) {
    // The player waits until the level start has opened the kitchen (its stations pop in).
    if (engine_.time().time < kOpening) return;
    // The pointer leads to the picture inside frame_, which the next grab fills anew.
    shot_ = &frame_.grab(engine_);
    if (first_) {
        // Then every station is empty: how each slot looks with nothing on it.
        first_ = false;
        for (int line = 0; line < 2; ++line) {
            const auto& plates = line == 0 ? level_.Bugger : level_.Hotdog;
            for (std::size_t i = 0; i < plates.size(); ++i)
                emptySlot("plate" + std::to_string(line) + "-" + std::to_string(i), plates[i]->gameObject());
            // The slot is the food's picture, not the pan under it. lines builds the same names,
            // so it finds these entries again.
            const auto& food = line == 0 ? level_.Meat : level_.Sausage;
            for (std::size_t i = 0; i < food.size(); ++i)
                emptySlot("pan" + std::to_string(line) + "-" + std::to_string(i), food[i]->gameObject());
        }
        for (std::size_t i = 0; i < level_.Fried.size(); ++i) emptySlot("output" + std::to_string(i), level_.Fried[i].get());
        emptySlot("machineClock", level_.ClockMachine.get());
    }
    orders(view);
    lines(view);
    counterItems(view);
}

// Lists pairs of looks that mean different things but are drawn nearly the same, which recognise
// could mix up. The slots' sizes come from the first pass of see, so before that the list is
// empty.
std::vector<std::string> ScreenSight::alike() {
    std::vector<std::string> pairs;
    auto check = [&](const std::string& kind, const std::vector<Look>& looks, const std::string& slotName) {
        auto it = slots_.find(slotName);
        if (it == slots_.end()) return;
        const eng::Rect& r = it->second.rect;
        for (std::size_t a = 0; a < looks.size(); ++a)
            for (std::size_t b = a + 1; b < looks.size(); ++b) {
                // Mixing up two looks with the same state and code would change nothing in the
                // view.
                if (looks[a].state == looks[b].state && looks[a].code == looks[b].code) continue;
                const double d = distance(reference(looks[a].sprite, r), reference(looks[b].sprite, r), r);
                if (d < kAlike)
                    pairs.push_back(kind + ": " + looks[a].sprite + " ~ " + looks[b].sprite + " (" +
                                    std::to_string(static_cast<int>(d)) + ")");
            }
    };
    for (int line = 0; line < 2; ++line) {
        check("plate", plateLooks_[line], "plate" + std::to_string(line) + "-0");
        check("pan", panLooks_[line], "pan" + std::to_string(line) + "-0");
    }
    // Order pictures have no stored slot, so they are compared at the size of the first plate.
    check("order", orderLooks_, "plate0-0");
    return pairs;
}

// Reads the waiting customers' orders and writes the wanted codes to the view, most urgent
// customer first.
void ScreenSight::orders(KitchenView& view) {
    struct Waiting {
        float patience;
        bool heart;
        std::vector<int> codes;
    };
    std::vector<Waiting> waiting;
    for (const auto& ref : level_.customers()) {
        const PlayerController* c = ref.get();
        const auto* menu = c && c->objInitFood ? c->objInitFood->getComponent<MenuOrder>() : nullptr;
        if (!menu || !c->_OrderBanner) continue;
        Waiting w{0, false, {}};
        bool seen = false;
        for (const auto& item : menu->listFood) {
            if (!item) continue;
            const Slot s = slot("order", item->gameObject());
            // This slot has no empty picture, so a dish must come closer than kSame to count.
            if (const Look* l = recognise(s, orderLooks_)) {
                seen = true;
                if (l->code != 0) w.codes.push_back(l->code);
            }
        }
        // A customer whose dishes are all served, or whose order is not recognised, wants nothing.
        if (!seen || w.codes.empty()) continue;
        // The patience bar: the share of its length drawn in one of the bar's colours (it turns as it drains).
        if (const eng::GameObject* bar = c->_OrderBanner->find("Bar")) {
            const eng::Rect r = slot("bar", bar).rect;
            const int midY = static_cast<int>(r.y + r.h / 2);
            // The three bar colours are taken from the middle of their own reference pictures, so
            // they follow the art.
            std::vector<std::uint32_t> colours;
            for (const char* sprite : {"barfull", "bar50", "bar20"})
                colours.push_back(reference(sprite, r).at(static_cast<int>(r.x + r.w / 2), midY));
            int filled = 0;
            constexpr int kSteps = 24;
            // Samples 24 points along the bar's middle line; 15 of them in a bar colour give a
            // patience of 15/24 = 0.625.
            for (int i = 0; i < kSteps; ++i) {
                const std::uint32_t px = shot_->at(static_cast<int>(r.x + r.w * (i + 0.5f) / kSteps), midY);
                // The limit of 60 leaves room for small differences in shade.
                filled += std::any_of(colours.begin(), colours.end(), [&](std::uint32_t c) { return channelDistance(px, c) < 60; });
            }
            w.patience = static_cast<float>(filled) / kSteps;
        }
        if (const eng::GameObject* heart = c->_OrderBanner->find("Heart")) {
            const eng::Rect r = slot("heart", heart).rect;
            w.heart = distance(*shot_, reference("Order/heart", r), r) < kSame;
        }
        waiting.push_back(std::move(w));
    }
    const bool mustStay = GoalType::rule(GS::isFinish) == GoalType::Rule::NoCustomerLeft;
    // Customers with a heart come first unless the goal forbids losing anyone; then patience alone
    // decides. With a heart at 0.5 and no heart at 0.25, the heart goes first normally and second
    // under that goal. The stable sort keeps the level's order among equals.
    std::stable_sort(waiting.begin(), waiting.end(), [mustStay](const Waiting& a, const Waiting& b) {
        if (!mustStay && a.heart != b.heart) return a.heart;
        return a.patience < b.patience;  // the bar drains: the longest wait shows the least
    });
    for (const Waiting& w : waiting) view.wanted.insert(view.wanted.end(), w.codes.begin(), w.codes.end());
}

void ScreenSight::lines(KitchenView& view) {
    // How many stages the line's food cooks before it goes onto a plate.
    const KitchenFlow flow = RestaurantProfile::of(restaurant_)->flow;
    auto stages = [flow](int line) {
        if (line == 1) return 1;
        return flow == KitchenFlow::ThreeStageBurrito ? 3 : flow == KitchenFlow::CheeseOnPan ? 2 : 1;
    };
    for (int line = 0; line < 2; ++line) {
        const auto& plates = line == 0 ? level_.ListDish_Bugger : level_.ListDish_Hotdog;
        for (std::size_t i = 0; i < plates.size(); ++i) {
            // Hidden plates are skipped without renumbering, so an id keeps naming the same plate.
            if (!shown(plates[i].get())) continue;
            const auto& pictures = line == 0 ? level_.Bugger : level_.Hotdog;
            const Slot& s = emptySlot("plate" + std::to_string(line) + "-" + std::to_string(i),
                                      i < pictures.size() ? pictures[i]->gameObject() : nullptr);
            KitchenView::Plate p{KitchenView::plateId(line, static_cast<int>(i)), centre(plates[i].get())};
            // An unrecognised plate keeps the default state and code and is still listed.
            if (const Look* l = recognise(s, plateLooks_[line])) p.state = l->state, p.code = l->code;
            view.lines[line].plates.push_back(p);
            if (p.code != 0) view.items.push_back({p.id, p.at, p.code, true});
        }
        const auto& pans = line == 0 ? level_.Round_Pan : level_.Square_Pan;
        for (std::size_t i = 0; i < pans.size(); ++i) {
            if (!shown(pans[i].get())) continue;
            const auto& food = line == 0 ? level_.Meat : level_.Sausage;
            const Slot& s = emptySlot("pan" + std::to_string(line) + "-" + std::to_string(i),
                                      i < food.size() ? food[i]->gameObject() : nullptr);
            KitchenView::Pan pan{centre(pans[i].get())};
            if (const Look* l = recognise(s, panLooks_[line])) {
                // A burnt pan's stage no longer matters, only that it is taken.
                pan.burnt = l->state == kBurnt;
                pan.entry = pan.burnt ? 1 : l->state / 10;
                // The state splits back into its digits: 21 is entry 2 with 1 stage done. kBurnt
                // is handled apart because its digits mean nothing.
                const int done = pan.burnt ? 0 : l->state % 10;
                // In a kitchen with two stages, 11 is staged and waits for the next step, 21 is
                // still cooking and is neither, and 22 is ready.
                pan.ready = !pan.burnt && done >= stages(line);
                pan.staged = !pan.burnt && !pan.ready && done > 0 && done == pan.entry;
            }
            // An empty pan is listed too, so the player can see that it is free.
            view.lines[line].pans.push_back(pan);
        }
    }
    // The supplies and toppings stand where the level start put them.
    for (const DragButton* b : level_.gameObject()->getComponentsInChildren<DragButton>(false)) {
        if (!shown(b->gameObject())) continue;
        view.supplies.emplace(static_cast<int>(b->FoodID), centre(b->gameObject()));
        view.toppings.emplace(b->gameObject()->name(), centre(b->gameObject()));
    }
    for (const BurritoStation* b : level_.gameObject()->getComponentsInChildren<BurritoStation>(false))
        if (shown(b->gameObject())) view.supplies.emplace(static_cast<int>(b->FoodID), centre(b->gameObject()));
    for (const eng::GameObject* o : toppings_)
        if (shown(o)) view.toppings.emplace(o->name(), centre(o));
}

void ScreenSight::counterItems(KitchenView& view) {
    // Glasses: a full one against an empty one.
    const RestaurantProfile& p = *RestaurantProfile::of(restaurant_);
    // The empty glass is a look of its own with code 0, so a full glass has to match better than
    // an empty one.
    const std::vector<Look> glass{{*StationArt::fullDrink(GS::Num_Levels), 1, p.drinkCode},
                                  {*StationArt::emptyGlass(restaurant_), 0, 0}};
    int k = 0;
    for (const ServingHandler* h : level_.gameObject()->getComponentsInChildren<ServingHandler>(false)) {
        if (h->_listFoodOrder != ServingHandler::ListFood::Coke) continue;
        const eng::GameObject* picture = h->gameObject()->find("Glass");
        if (!picture) continue;
        const Look* l = recognise(slot("glass", picture), glass);
        // Empty or unrecognised glasses add no item but still advance k, so glass ids do not shift
        // as glasses fill.
        if (l && l->code) view.items.push_back({KitchenView::glassId(k), centre(h->gameObject()), l->code, false});
        ++k;
    }
    const std::vector<Look> portion{{*StationArt::sidePortion(GS::Num_Levels), 1, p.sideCode}};
    bool outputFree = false;
    for (std::size_t i = 0; i < level_.Fried.size(); ++i) {
        if (!shown(level_.Fried[i].get())) continue;
        // Its own picture, and nearer than the empty output: where the kitchen has no fryer something else may
        // stand over the outputs.
        const Slot& s = emptySlot("output" + std::to_string(i), level_.Fried[i].get());
        if (recognise(s, portion) && distance(*shot_, reference(portion.front().sprite, s.rect, s.tint), s.rect) < kSame)
            view.items.push_back({KitchenView::outputId(static_cast<int>(i)), centre(level_.Fried[i].get()),
                                  p.sideCode, false});
        else
            outputFree = true;
    }
    // The fryer runs while its clock shows.
    const Slot& clock = emptySlot("machineClock", level_.ClockMachine.get());
    // The clock's place looking as it did at the opening means that the machine is idle. A new
    // portion needs that and an output without one.
    view.sideRoom = outputFree && distance(*shot_, clock.empty, clock.rect) < kSame;
    // A coin pile stands where customers pass: only its own picture counts, not a change from empty.
    for (std::size_t i = 0; i < level_.coins.size(); ++i) {
        // Measured afresh on each pass, as no empty picture is wanted here.
        const Slot s = slot("coins", level_.coins[i].get());
        if (distance(*shot_, reference("Order/coins", s.rect), s.rect) < kSame) view.coins.push_back(centre(level_.coins[i].get()));
    }
}

}  // namespace test
