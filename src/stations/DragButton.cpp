// Restaurant 1's station presses: pans started, buns placed, cooked food onto plates, burnt food binned, the fryer.
#include "stations/DragButton.h"

#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "core/SoundManager.h"
#include "dishes/DragOderFood.h"
#include "engine/MethodTable.h"
#include "hud/TutorialController.h"
#include "level/GameManage.h"
#include "platform/Log.h"
#include "stations/CookClock.h"
#include "stations/StationKit.h"

using GS = GameSetting;
using Kit = StationKit;

namespace {

constexpr std::string_view kArt = "Upgrade/Up";

// In a running restaurant-1 tutorial, moves it to `step`.
void tutorialStep(int step) {
    if (TutorialController* t = TutorialController::running()) t->SetStep(step);
}

SoundManager& sound() { return *SoundManager::instance(); }

eng::GameObject* objectOf(eng::Image* image) { return image ? image->gameObject() : nullptr; }

void setClockTime(eng::GameObject* clock, float seconds) {
    if (auto* c = clock ? clock->getComponent<CookClock>() : nullptr) c->_timeNum = seconds;
}

void setServingCode(eng::GameObject* plate, int code) {
    if (auto* serving = plate ? plate->getComponent<DragOderFood>() : nullptr) serving->idFood = code;
}

// Frees a pan's registry entry (only one the level start made).
void freeEntry(StateRegistry& registry, const std::string& key) {
    if (registry.has(key)) registry.set(key, 0);
}

std::size_t shortest(std::size_t a, std::size_t b, std::size_t c = SIZE_MAX) { return std::min({a, b, c}); }

}  // namespace

bool DragButton::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<DragButton> table{
        {"ClickPotato", &DragButton::ClickPotato},
        {"CokeUpgrade", &DragButton::CokeUpgrade},
    };
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}

// ---- Presses ----

void DragButton::onPointerDown(const eng::PointerEvent&) { press(); }

void DragButton::press() {
    switch (FoodID) {
    case Function::Sausage: startPan(false); break;
    case Function::Meat:
        startPan(true);
        tutorialStep(2);
        break;
    case Function::Bun1:
        placeBun(true);
        tutorialStep(1);
        break;
    case Function::Bun2: placeBun(false); break;
    case Function::PanMeat: roundPanPressed(); break;
    case Function::PanSucsage: squarePanPressed(); break;
    case Function::Potato: potatoPressed(); break;
    case Function::Machine:
        plat::Log::info("Vao day");
        if (GameManage* m = Manage()) m->StateMachine.set("Machine", 0);
        break;
    default: break;
    }
}

void DragButton::startPan(bool round) {
    GameManage* m = Manage();
    if (!m) return;
    auto& food = round ? m->Meat : m->Sausage;
    auto& clocks = round ? m->Clock_Round : m->Clock_Square;
    StateRegistry& pans = round ? m->SetState_Round_Pan : m->SetState_Square_Pan;
    const char* prefix = round ? "Meat" : "Sausage";
    auto i = Kit::firstFit(pans, prefix, round ? GS::Round_Pan_Num : GS::Square_Pan_Num,
                           shortest(food.size(), clocks.size()), 0);
    if (!i) return;

    pans.set(Kit::key(prefix, *i), 1);
    eng::Image* picture = Kit::at(food, *i);
    Kit::show(objectOf(picture), true);
    Kit::addCookingSmoke(objectOf(picture));
    Kit::setSprite(picture, round ? Kit::art(kArt, GS::MeatUp, "/meat1") : Kit::art(kArt, GS::SausageUp, "/sausage1"));
    eng::GameObject* clock = Kit::at(clocks, *i);
    Kit::show(clock, true);
    // In the tutorial the patty's clock keeps the size the tutorial gave it.
    Kit::popIn(clock, !round || !TutorialController::isTutorial);
    setClockTime(clock, Kit::cookTime(round ? GS::TimeMeat : GS::TimeSausage));
    if (round)
        sound().Sound_Meat();
    else
        sound().Sound_TapFood();
}

void DragButton::placeBun(bool burger) {
    GameManage* m = Manage();
    if (!m) return;
    auto& plates = burger ? m->ListDish_Bugger : m->ListDish_Hotdog;
    auto& dishes = burger ? m->Bugger : m->Hotdog;
    StateRegistry& entries = burger ? m->SetState_ListDish_Bugger : m->SetState_ListDish_Hotdog;
    const char* prefix = burger ? "Bugger" : "Hotdog";
    auto i = Kit::firstFit(entries, prefix, burger ? GS::Dish_Bugger_Num : GS::Dish_Hotdog_Num,
                           shortest(plates.size(), dishes.size()), 0);
    if (!i) return;

    entries.set(Kit::key(prefix, *i), 1);
    eng::Image* dish = Kit::at(dishes, *i);
    Kit::show(objectOf(dish), true);
    Kit::setSprite(dish, burger ? Kit::art(kArt, GS::BurgerUp, "/burger1") : Kit::art(kArt, GS::HotdogUp, "/hd1"));
    sound().Sound_TapFood();
    Kit::platePop(Kit::at(plates, *i));
}

void DragButton::roundPanPressed() {
    GameManage* m = Manage();
    if (!m) return;
    const int p = PanMeatID;
    eng::GameObject* food = objectOf(Kit::at(m->Meat, p));

    if (MeatCompletel) {
        auto i = Kit::firstFit(m->SetState_ListDish_Bugger, "Bugger", GS::Dish_Bugger_Num,
                               shortest(m->ListDish_Bugger.size(), m->Bugger.size()), 1);
        if (i) {
            m->SetState_ListDish_Bugger.set(Kit::key("Bugger", *i), 2);
            eng::Image* dish = Kit::at(m->Bugger, *i);
            Kit::show(objectOf(dish), true);
            eng::GameObject* plate = Kit::at(m->ListDish_Bugger, *i);
            setServingCode(plate, 1);
            Kit::setSprite(dish, Kit::art(kArt, GS::BurgerUp, "/burger2"));
            sound().Sound_TapFood();
            MeatCompletel = false;
            Kit::show(Kit::at(m->Clock_Round, p), false);
            Kit::destroyChild(food, "cookingSmoke(Clone)");
            freeEntry(m->SetState_Round_Pan, Kit::key("Meat", p));
            Kit::show(food, false);
            if (!TutorialController::isTutorial) Kit::platePop(plate);
        }
        tutorialStep(4);
    } else if (burn) {
        Kit::openBin(*m);
        sound().SoundRecycleBin();
        sound().Sound_TapFood();
        if (TutorialController::isTutorial) {
            tutorialStep(12);
            return;
        }
        Kit::destroyChild(food, "burnSmoke(Clone)");
        Kit::binPenalty();
        Kit::show(gameObject()->find("Meat"), false);
        freeEntry(m->SetState_Round_Pan, Kit::key("Meat", p));
        isBurnt = false;
        burn = false;
        Kit::noBinRule(*m, ItemsRecycleBin);
    }
}

void DragButton::squarePanPressed() {
    GameManage* m = Manage();
    if (!m) return;
    const int p = PanSucsageID;
    eng::GameObject* food = objectOf(Kit::at(m->Sausage, p));

    if (SucsageComplete) {
        auto i = Kit::firstFit(m->SetState_ListDish_Hotdog, "Hotdog", GS::Dish_Hotdog_Num,
                               shortest(m->ListDish_Hotdog.size(), m->Hotdog.size()), 1);
        if (!i) return;
        eng::GameObject* plate = Kit::at(m->ListDish_Hotdog, *i);
        setServingCode(plate, 6);
        m->SetState_ListDish_Hotdog.set(Kit::key("Hotdog", *i), 2);
        Kit::setSprite(Kit::at(m->Hotdog, *i), Kit::art(kArt, GS::HotdogUp, "/hd6"));
        sound().Sound_TapFood();
        SucsageComplete = false;
        Kit::destroyChild(food, "cookingSmoke(Clone)");
        Kit::show(Kit::at(m->Clock_Square, p), false);
        freeEntry(m->SetState_Square_Pan, Kit::key("Sausage", p));
        Kit::show(food, false);
        Kit::platePop(plate);
    } else if (burn) {
        Kit::binPenalty();
        Kit::openBin(*m);
        sound().SoundRecycleBin();
        sound().Sound_TapFood();
        Kit::destroyChild(food, "burnSmoke(Clone)");
        Kit::show(gameObject()->find("Sausage"), false);
        freeEntry(m->SetState_Square_Pan, Kit::key("Sausage", p));
        burn = false;
        isBurnt = false;
        Kit::noBinRule(*m, ItemsRecycleBin);
    }
}

void DragButton::potatoPressed() {
    GameManage* m = Manage();
    if (m && m->StateMachine.is("Machine", 0) && Kit::machineHasRoom(m->List_Fried, GS::MachineUp)) ClickPotato();
    sound().Sound_TapFood();
}

void DragButton::ClickPotato() {
    GameManage* m = Manage();
    if (!m) return;
    m->StateMachine.set("Machine", 1);
    Kit::setSprite(m->Item9.get(), Kit::art(kArt, GS::MachineUp, "/Machine1"));
    eng::GameObject* clock = m->ClockMachine.get();
    Kit::show(clock, true);
    if (eng::GameObject* fryer = clock ? clock->parent() : nullptr) Kit::show(fryer->find("Machine/cookingSmoke"), true);
    // The fryer has no cook time of its own: it takes the patty's.
    setClockTime(clock, Kit::cookTime(GS::TimeMeat));
}
