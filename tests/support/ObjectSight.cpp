// Reading the orders, stations and supplies from the kitchen's objects and registries.
#include "support/ObjectSight.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/GameSetting.h"
#include "core/RestaurantProfile.h"
#include "dishes/ServingHandler.h"
#include "engine/Image.h"
#include "engine/UiLayout.h"
#include "level/GameManage.h"
#include "level/GoalType.h"
#include "level/PlayerController.h"
#include "dishes/ToppingDropTarget.h"
#include "stations/BurritoStation.h"
#include "stations/DragButton.h"
#include "stations/StationKit.h"

namespace test {

namespace {

// Throws instead of returning null, so the constructor can bind its reference member to the result
// and later looks need no check of the level.
GameManage& current() {
    GameManage* m = GameManage::current();
    if (!m) throw std::logic_error("the bot plays a level scene");
    return *m;
}

// Null counts as not shown, so callers can pass a registry's entry straight in and dereference it
// once this returns true.
bool shown(const eng::GameObject* o) { return o && o->activeInHierarchy(); }
eng::Vec2 centre(const eng::GameObject* o) { return eng::UiLayout::screenCenter(o->transform()); }

// Food code 0 means the station holds nothing. An inactive station is ruled out even when its code
// is set, since a player could not tap it.
bool holdsItem(const ServingHandler* h) {
    if (!h || h->idFood == 0 || !h->gameObject()->activeInHierarchy()) return false;
    // A side output's portion shows only while it is there.
    const auto* picture = h->gameObject()->getComponent<eng::Image>();
    // A station without a picture of its own counts as holding its item as soon as the code and
    // the active state say so.
    return !picture || picture->enabled();
}

bool isPlate(const ServingHandler* h) {
    return h->_listFoodOrder == ServingHandler::ListFood::BurgerOrder ||
           h->_listFoodOrder == ServingHandler::ListFood::HotdogOrder;
}

}  // namespace

// level_ is declared before the lists, so it is bound first and they can search from it. Hidden
// objects are collected too, because one may be shown later in the level; each look tests again
// what is shown. The lists hold plain pointers, so the sight must not be used after the level's
// objects are gone.
ObjectSight::ObjectSight()
    : level_(current()), stations_(level_.gameObject()->getComponentsInChildren<ServingHandler>(true)),
      buttons_(level_.gameObject()->getComponentsInChildren<DragButton>(true)),
      burritoStations_(level_.gameObject()->getComponentsInChildren<BurritoStation>(true)) {
    // A topping the level does not have is left out, so toppings_ holds no null.
    for (std::string_view name : {ToppingDropTarget::Salad, ToppingDropTarget::Guacamole, ToppingDropTarget::Chilli,
                                  ToppingDropTarget::Yogurt, ToppingDropTarget::TacoShell})
        if (eng::GameObject* o = level_.gameObject()->findDescendant(name)) toppings_.push_back(o);
}

// Lists are appended to and map entries already present are kept, so the caller must pass a fresh
// view; one filled before would show old positions and double orders.
void ObjectSight::see(KitchenView& view) {
    counter(view);
    if (level_.Restaurant_NR == 1) burgerKitchen(view);
    else burritoKitchen(view);
}

int ObjectSight::idOf(const ServingHandler* h) const {
    for (int line = 0; line < 2; ++line) {
        const auto& plates = line == 0 ? level_.ListDish_Bugger : level_.ListDish_Hotdog;
        for (std::size_t i = 0; i < plates.size(); ++i)
            if (plates[i].get() == h->gameObject()) return KitchenView::plateId(line, static_cast<int>(i));
    }
    int glass = 0, output = 0;
    for (const ServingHandler* s : stations_) {
        // The match is tested before counting, so the first station of a sort gets number 0.
        if (s == h) return h->_listFoodOrder == ServingHandler::ListFood::Coke ? KitchenView::glassId(glass)
                                                                               : KitchenView::outputId(output);
        if (s->_listFoodOrder == ServingHandler::ListFood::Coke) ++glass;
        else if (!isPlate(s)) ++output;
    }
    return -1;
}

void ObjectSight::counter(KitchenView& view) const {
    std::vector<PlayerController*> waiting;
    for (const auto& ref : level_.customers())
        // Its order bubble shows: at the counter, not served in full, not leaving.
        if (PlayerController* c = ref.get(); c && c->isActiveAndEnabled() && c->gameObject()->compareTag("Player") &&
                                             c->isOrder && !c->hideOrderBanner)
            waiting.push_back(c);
    // As the patience bars show, the longest wait first; where nobody has to stay, whoever can still leave happy
    // (its heart shows) before the rest. Equal waits keep the customers' order on screen.
    const bool mustStay = GoalType::rule(GameSetting::isFinish) == GoalType::Rule::NoCustomerLeft;
    // Take one customer with a heart and _timeLeft 12, another without a heart and 30. Where
    // customers may leave the first is served first; where nobody may, the second. std::sort does
    // not keep the order of equals, so the sibling index settles ties the same way at every look.
    std::sort(waiting.begin(), waiting.end(), [mustStay](const PlayerController* a, const PlayerController* b) {
        if (!mustStay && a->isHeart != b->isHeart) return a->isHeart;
        if (a->_timeLeft != b->_timeLeft) return a->_timeLeft > b->_timeLeft;
        return a->gameObject()->siblingIndex() < b->gameObject()->siblingIndex();
    });
    // A code wanted twice is listed twice, since each entry needs its own portion. Zero entries
    // hold no order.
    for (const PlayerController* c : waiting)
        for (int code : c->idFood)
            if (code != 0) view.wanted.push_back(code);

    for (const ServingHandler* h : stations_)
        if (holdsItem(h)) view.items.push_back({idOf(h), centre(h->gameObject()), h->idFood, isPlate(h)});
    for (const auto& pile : level_.coins)
        if (shown(pile.get())) view.coins.push_back(centre(pile.get()));

    const RestaurantProfile& r = *RestaurantProfile::of(level_.Restaurant_NR);
    // Restaurant 1 has its machine level in a setting of its own; the others look it up in their
    // restaurant's record.
    const int machineLevel = r.number == 1 ? GameSetting::MachineUp
                                           : GameSetting::restaurant(r.number)->level(GameSetting::LevelField::MachineNachoUp);
    view.sideRoom = !level_.StateMachine.is("Machine", 1) && StationKit::machineHasRoom(level_.List_Fried, machineLevel);
}

void ObjectSight::burgerKitchen(KitchenView& view) const {
    for (int line = 0; line < 2; ++line) {
        const bool burger = line == 0;
        KitchenView::Line& seen = view.lines[line];
        const auto& plates = burger ? level_.ListDish_Bugger : level_.ListDish_Hotdog;
        const StateRegistry& dishes = burger ? level_.SetState_ListDish_Bugger : level_.SetState_ListDish_Hotdog;
        // The index counts hidden plates as well, so the slot id and the registry key still name
        // the same plate when an earlier one is hidden.
        for (std::size_t i = 0; i < plates.size(); ++i)
            if (shown(plates[i].get())) {
                // The key must be spelled as the registry has it, such as "Bugger0". A plate with
                // no entry there reads as state 0, empty.
                const std::string key = (burger ? "Bugger" : "Hotdog") + std::to_string(i);
                const auto* h = plates[i]->getComponent<ServingHandler>();
                seen.plates.push_back({KitchenView::plateId(line, static_cast<int>(i)), centre(plates[i].get()),
                                       dishes.get(key).value_or(0), h->idFood});
            }
        const auto& pans = burger ? level_.Round_Pan : level_.Square_Pan;
        const StateRegistry& panStates = burger ? level_.SetState_Round_Pan : level_.SetState_Square_Pan;
        for (std::size_t i = 0; i < pans.size(); ++i)
            if (shown(pans[i].get())) {
                const auto* b = pans[i]->getComponent<DragButton>();
                // Pans here have a single stage, so the entry is just 0 or 1 and staged stays
                // false.
                const bool busy = panStates.is((burger ? "Meat" : "Sausage") + std::to_string(i), 1);
                // Burnt is passed on beside the entry: a burnt pan whose entry is still 1 is
                // neither busy nor free, so no new food is planned for it.
                seen.pans.push_back({centre(pans[i].get()), busy ? 1 : 0, b->burn,
                                     burger ? b->MeatCompletel : b->SucsageComplete, false});
            }
    }
    // One button fills both maps, by its kind and by its object's name. emplace keeps the first
    // shown button of a kind. Hidden buttons are missing from the maps, which is how a player's
    // rules learn that a topping cannot be added.
    for (const DragButton* b : buttons_) {
        if (!shown(b->gameObject())) continue;
        view.supplies.emplace(static_cast<int>(b->FoodID), centre(b->gameObject()));
        view.toppings.emplace(b->gameObject()->name(), centre(b->gameObject()));
    }
}

void ObjectSight::burritoKitchen(KitchenView& view) const {
    for (int line = 0; line < 2; ++line) {
        const bool burritos = line == 0;
        KitchenView::Line& seen = view.lines[line];
        const auto& plates = burritos ? level_.ListDish_Bugger : level_.ListDish_Hotdog;
        const StateRegistry& dishes = burritos ? level_.SetState_ListDish_Bugger : level_.SetState_ListDish_Hotdog;
        for (std::size_t i = 0; i < plates.size(); ++i) {
            if (!shown(plates[i].get())) continue;
            const auto* h = plates[i]->getComponent<ServingHandler>();
            seen.plates.push_back({KitchenView::plateId(line, static_cast<int>(i)), centre(plates[i].get()),
                                   dishes.get((burritos ? "Bugger" : "Hotdog") + std::to_string(i)).value_or(0),
                                   h->idFood});
        }
        const auto& pans = burritos ? level_.Round_Pan : level_.Square_Pan;
        const StateRegistry& panStates = burritos ? level_.SetState_Round_Pan : level_.SetState_Square_Pan;
        for (std::size_t i = 0; i < pans.size(); ++i) {
            if (!shown(pans[i].get())) continue;
            const auto* s = pans[i]->getComponent<BurritoStation>();
            // Unlike in restaurant 1, the entry keeps the stage number itself. ready and staged
            // start false and stay so for a free or burnt pan.
            KitchenView::Pan pan{centre(pans[i].get()),
                                 panStates.get((burritos ? "Meat" : "Sausage") + std::to_string(i)).value_or(0), s->burn};
            if (pan.busy()) {
                if (burritos) {
                    // With three stages and entry 2, one stage done means still cooking, two done
                    // means staged, waiting for the next press. With entry 3 and three done the
                    // pan is ready, and the check on ready keeps it from being staged too.
                    const int done = s->stagesDone();
                    pan.ready = done >= s->burritoStages();
                    pan.staged = !pan.ready && done == pan.entry;
                } else {
                    // The second line's pans have no stages to press through; one flag tells that
                    // the food is done.
                    pan.ready = s->MeatCompletel;
                }
            }
            seen.pans.push_back(pan);
        }
    }
    for (const BurritoStation* s : burritoStations_)
        if (shown(s->gameObject())) view.supplies.emplace(static_cast<int>(s->FoodID), centre(s->gameObject()));
    // Keyed by the same object names the constructor searched for, so a topping is looked up by
    // its ToppingDropTarget name.
    for (const eng::GameObject* o : toppings_)
        if (shown(o)) view.toppings.emplace(o->name(), centre(o));
}

}  // namespace test
