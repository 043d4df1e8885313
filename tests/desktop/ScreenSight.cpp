// Reading restaurant 1's kitchen from the drawn frame: each slot's picture against reference pictures.
#include "ScreenSight.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/GameSetting.h"
#include "dishes/DropFood.h"
#include "dishes/FoodCode.h"
#include "dishes/ServingHandler.h"
#include "engine/Image.h"
#include "engine/UiLayout.h"
#include "level/GameManage.h"
#include "level/GoalType.h"
#include "level/MenuOrder.h"
#include "level/PlayerController.h"
#include "stations/DragButton.h"
#include "stations/StationArt.h"
#include "stations/StationKit.h"

namespace test {

namespace {

using GS = GameSetting;
constexpr int kGrid = 12;
constexpr int kFree = 0, kCooking = 1, kReady = 2, kBurnt = 3;  // pan stages

bool shown(const eng::GameObject* o) { return o && o->activeInHierarchy(); }
eng::Vec2 centre(const eng::GameObject* o) { return eng::UiLayout::screenCenter(o->transform()); }

int channelDistance(std::uint32_t a, std::uint32_t b) {
    return std::abs(static_cast<int>((a >> 16) & 255) - static_cast<int>((b >> 16) & 255)) +
           std::abs(static_cast<int>((a >> 8) & 255) - static_cast<int>((b >> 8) & 255)) +
           std::abs(static_cast<int>(a & 255) - static_cast<int>(b & 255));
}

}  // namespace

ScreenSight::ScreenSight(eng::Engine& engine, OffscreenFrame& frame)
    : engine_(engine), frame_(frame), level_(*GameManage::current()) {
    const std::string burgers = StationKit::art("Upgrade/Up", GS::BurgerUp, "");
    const std::string hotdogs = StationKit::art("Upgrade/Up", GS::HotdogUp, "");
    plateLooks_[0] = {{burgers + "/burger1", 1, 0}, {burgers + "/burger2", 2, FoodCode::Burger}};
    plateLooks_[1] = {{hotdogs + "/hd1", 1, 0}, {hotdogs + "/hd6", 2, FoodCode::Hotdog}};
    for (const DropTarget::Row& row : DropFood::rows()) {
        const int line = row.line == DropTarget::Line::First ? 0 : 1;
        const std::string sprite = (line == 0 ? burgers : hotdogs) + std::string(row.picture);
        auto& looks = plateLooks_[line];
        if (std::none_of(looks.begin(), looks.end(), [&](const Look& l) { return l.sprite == sprite; }))
            looks.push_back({sprite, row.to, row.code});
    }
    for (int line = 0; line < 2; ++line) {
        const std::string pan = line == 0 ? StationKit::art("Upgrade/Up", GS::MeatUp, "/meat")
                                          : StationKit::art("Upgrade/Up", GS::SausageUp, "/sausage");
        panLooks_[line] = {{pan + "1", kCooking, 0}, {pan + "2", kReady, 0}, {pan + "3", kBurnt, 0}};
        // An order shows the picture of the dish it wants.
        for (const Look& l : plateLooks_[line])
            if (l.code != 0) orderLooks_.push_back(l);
    }
    orderLooks_.push_back({"Order/drink", 0, FoodCode::Soda});
    orderLooks_.push_back({"Order/fries", 0, FoodCode::Fries});
    orderLooks_.push_back({"Order/done_order", 0, 0});
}

double ScreenSight::distance(const Pixels& a, const Pixels& b, const eng::Rect& r) {
    long total = 0;
    int n = 0;
    for (int j = 0; j < kGrid; ++j)
        for (int i = 0; i < kGrid; ++i) {
            // The middle of the rectangle: rounded corners and clocks at the edges stay out.
            const int x = static_cast<int>(r.x + r.w * (0.2f + 0.6f * (i + 0.5f) / kGrid));
            const int y = static_cast<int>(r.y + r.h * (0.2f + 0.6f * (j + 0.5f) / kGrid));
            total += channelDistance(a.at(x, y), b.at(x, y));
            ++n;
        }
    return n ? static_cast<double>(total) / n : 0;
}

const Pixels& ScreenSight::reference(const std::string& sprite, const eng::Rect& r) {
    const auto key = std::make_tuple(sprite, static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
                                     static_cast<int>(std::lround(r.w)), static_cast<int>(std::lround(r.h)));
    auto it = references_.find(key);
    if (it == references_.end()) it = references_.emplace(key, frame_.reference(sprite, r)).first;
    return it->second;
}

ScreenSight::Slot ScreenSight::slot(const std::string& name, const eng::GameObject* o) const {
    return {name, frame_.toWindow(eng::UiLayout::screenRect(o->transform())), {}};
}

const ScreenSight::Look* ScreenSight::recognise(const Slot& s, const std::vector<Look>& looks) {
    const Look* best = nullptr;
    double bestDistance = s.empty.width ? distance(*shot_, s.empty, s.rect) : kSame;
    const double emptyDistance = bestDistance;
    for (const Look& l : looks)
        if (const double d = distance(*shot_, reference(l.sprite, s.rect), s.rect); d < bestDistance)
            best = &l, bestDistance = d;
    // Neither empty nor any known picture: what the frame shows there is not told.
    if (s.empty.width && emptyDistance > kSame && bestDistance > kSame) ++unsure_[s.name];
    return best;
}

void ScreenSight::see(KitchenView& view) {
    shot_ = &frame_.grab(engine_);
    if (first_) {
        // At the level start every station is empty: how each slot looks with nothing on it.
        first_ = false;
        auto add = [&](const std::string& name, const eng::GameObject* o) {
            if (!o) return;
            const eng::Rect r = slot(name, o).rect;
            slots_[name] = {name, r, shot_->part(r)};
        };
        for (std::size_t i = 0; i < level_.Bugger.size(); ++i) add("plate0-" + std::to_string(i), level_.Bugger[i]->gameObject());
        for (std::size_t i = 0; i < level_.Hotdog.size(); ++i) add("plate1-" + std::to_string(i), level_.Hotdog[i]->gameObject());
        for (std::size_t i = 0; i < level_.Meat.size(); ++i) add("pan0-" + std::to_string(i), level_.Meat[i]->gameObject());
        for (std::size_t i = 0; i < level_.Sausage.size(); ++i) add("pan1-" + std::to_string(i), level_.Sausage[i]->gameObject());
        for (std::size_t i = 0; i < level_.Fried.size(); ++i) add("output" + std::to_string(i), level_.Fried[i].get());
        for (std::size_t i = 0; i < level_.coins.size(); ++i) add("coins" + std::to_string(i), level_.coins[i].get());
        add("machineClock", level_.ClockMachine.get());
    }
    orders(view);
    lines(view);
    counterItems(view);
}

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
            if (const Look* l = recognise(s, orderLooks_)) {
                seen = true;
                if (l->code != 0) w.codes.push_back(l->code);
            }
        }
        if (!seen || w.codes.empty()) continue;
        // The patience bar: the share of its length drawn in the bar's colour.
        if (const eng::GameObject* bar = c->_OrderBanner->find("Bar")) {
            const eng::Rect r = slot("bar", bar).rect;
            const Pixels& full = reference("barfull", r);
            const std::uint32_t colour = full.at(static_cast<int>(r.x + r.w / 2), static_cast<int>(r.y + r.h / 2));
            int filled = 0;
            constexpr int kSteps = 24;
            for (int i = 0; i < kSteps; ++i) {
                const int x = static_cast<int>(r.x + r.w * (i + 0.5f) / kSteps);
                filled += channelDistance(shot_->at(x, static_cast<int>(r.y + r.h / 2)), colour) < 60;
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
    std::stable_sort(waiting.begin(), waiting.end(), [mustStay](const Waiting& a, const Waiting& b) {
        if (!mustStay && a.heart != b.heart) return a.heart;
        return a.patience > b.patience;
    });
    for (const Waiting& w : waiting) view.wanted.insert(view.wanted.end(), w.codes.begin(), w.codes.end());
}

void ScreenSight::lines(KitchenView& view) {
    for (int line = 0; line < 2; ++line) {
        const auto& plates = line == 0 ? level_.ListDish_Bugger : level_.ListDish_Hotdog;
        for (std::size_t i = 0; i < plates.size(); ++i) {
            if (!shown(plates[i].get())) continue;
            const Slot& s = slots_["plate" + std::to_string(line) + "-" + std::to_string(i)];
            KitchenView::Plate p{KitchenView::plateId(line, static_cast<int>(i)), centre(plates[i].get())};
            if (const Look* l = recognise(s, plateLooks_[line])) p.state = l->state, p.code = l->code;
            view.lines[line].plates.push_back(p);
            if (p.code != 0) view.items.push_back({p.id, p.at, p.code, true});
        }
        const auto& pans = line == 0 ? level_.Round_Pan : level_.Square_Pan;
        for (std::size_t i = 0; i < pans.size(); ++i) {
            if (!shown(pans[i].get())) continue;
            const Slot& s = slots_["pan" + std::to_string(line) + "-" + std::to_string(i)];
            KitchenView::Pan pan{centre(pans[i].get())};
            if (const Look* l = recognise(s, panLooks_[line])) {
                pan.entry = 1;
                pan.ready = l->state == kReady;
                pan.burnt = l->state == kBurnt;
            }
            view.lines[line].pans.push_back(pan);
        }
    }
    for (const DragButton* b : level_.gameObject()->getComponentsInChildren<DragButton>(false)) {
        if (!shown(b->gameObject())) continue;
        view.supplies.emplace(static_cast<int>(b->FoodID), centre(b->gameObject()));
        view.toppings.emplace(b->gameObject()->name(), centre(b->gameObject()));
    }
}

void ScreenSight::counterItems(KitchenView& view) {
    // Glasses: a full one against an empty one.
    const std::vector<Look> glass{{*StationArt::fullDrink(GS::Num_Levels), 1, FoodCode::Soda},
                                  {*StationArt::emptyGlass(1), 0, 0}};
    int k = 0;
    for (const ServingHandler* h : level_.gameObject()->getComponentsInChildren<ServingHandler>(false)) {
        if (h->_listFoodOrder != ServingHandler::ListFood::Coke) continue;
        const eng::GameObject* picture = h->gameObject()->find("Glass");
        if (!picture) continue;
        const Look* l = recognise(slot("glass", picture), glass);
        if (l && l->code) view.items.push_back({KitchenView::glassId(k), centre(h->gameObject()), l->code, false});
        ++k;
    }
    const std::vector<Look> portion{{*StationArt::sidePortion(GS::Num_Levels), 1, FoodCode::Fries}};
    bool outputFree = false;
    for (std::size_t i = 0; i < level_.Fried.size(); ++i) {
        if (!shown(level_.Fried[i].get())) continue;
        if (recognise(slots_["output" + std::to_string(i)], portion))
            view.items.push_back({KitchenView::outputId(static_cast<int>(i)), centre(level_.Fried[i].get()),
                                  FoodCode::Fries, false});
        else
            outputFree = true;
    }
    // The fryer runs while its clock shows.
    const Slot& clock = slots_["machineClock"];
    view.sideRoom = outputFree && distance(*shot_, clock.empty, clock.rect) < kSame;
    const std::vector<Look> pile{{"Order/coins", 1, 0}};
    for (std::size_t i = 0; i < level_.coins.size(); ++i)
        if (recognise(slots_["coins" + std::to_string(i)], pile)) view.coins.push_back(centre(level_.coins[i].get()));
}

}  // namespace test
