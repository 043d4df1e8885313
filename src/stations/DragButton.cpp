// Restaurant 1's station presses: pans started, buns placed, cooked food onto plates, burnt food binned, the fryer.
#include "stations/DragButton.h"

#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "core/SoundManager.h"
#include "dishes/DropFood.h"
#include "engine/MethodTable.h"
#include "level/GameManage.h"
#include "level/TutorialState.h"
#include "platform/Log.h"
#include "stations/CookClock.h"
#include "stations/PanPictures.h"
#include "stations/StationKit.h"

using GS = GameSetting;
using Kit = StationKit;

namespace {

// Turns a press on a restaurant 1 station into a change of the GameManage state, chosen in press()
// by FoodID. A bun press moves a plate out of state 0, a supply press starts a pan and sets its
// clock, and a press on a cooked pan moves a bun plate on to the finished dish and frees the pan.
// The bun therefore has to be down before cooked food can leave its pan. The cooked and burn flags
// are read and cleared here, not raised.
constexpr std::string_view kArt = "Upgrade/Up";

// In a running restaurant-1 tutorial, moves it to `step`.
void tutorialStep(int step) {
    if (LevelTutorial* t = TutorialState<1>::running()) t->SetStep(step);
}

SoundManager& sound() { return *SoundManager::instance(); }

}  // namespace

bool DragButton::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<DragButton> table{
        {"ClickPotato", &DragButton::ClickPotato},
        {"CokeUpgrade", &DragButton::CokeUpgrade},
    };
    // The base class is asked only for names the table did not take.
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}

// ---- Presses ----

void DragButton::onPointerDown(const eng::PointerEvent&) { press(); }

void DragButton::press() {
    switch (FoodID) {
    case Function::Sausage: startPan(false); break;
    case Function::Meat:
        startPan(true);
        // The step moves on even when startPan started nothing.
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
    const std::string sprite =
        round ? Kit::art(kArt, GS::MeatUp, PanPictures::patty.cooking)
              : Kit::art(kArt, GS::SausageUp, PanPictures::sausage.cooking);
    // In the tutorial the patty's clock keeps the size the tutorial gave it.
    eng::GameObject* clock = Kit::startPan(*m, round, sprite, !round || !TutorialState<1>::isTutorial);
    if (!clock) return;
    // Writing the time after the pan has started is fine, since the clock's onEnable leaves
    // _timeNum alone.
    CookClock::setClockTime(clock, Kit::cookTime(round ? GS::TimeMeat : GS::TimeSausage));
    if (round)
        sound().Sound_Meat();
    else
        sound().Sound_TapFood();
}

void DragButton::placeBun(bool burger) {
    GameManage* m = Manage();
    // Both kinds of bun plate get kBurgerBun.state, while squarePanPressed looks for
    // kHotdogBun.state, so the two constants must stay equal or no sausage finds its bun.
    eng::GameObject* plate =
        m ? Kit::advancePlate(*m, burger, 0, DropFood::kBurgerBun.state,
                              burger ? Kit::art(kArt, GS::BurgerUp, DropFood::kBurgerBun.picture)
                                     : Kit::art(kArt, GS::HotdogUp, DropFood::kHotdogBun.picture))
          : nullptr;
    if (!plate) return;
    sound().Sound_TapFood();
    Kit::platePop(plate);
}

void DragButton::roundPanPressed() {
    GameManage* m = Manage();
    if (!m) return;
    const int p = PanMeatID;

    // Cooked food is handled before burnt food. If no bun plate is waiting, the flag and the pan
    // stay as they are and a later press tries again, though the tutorial step is still requested.
    if (MeatCompletel) {
        if (eng::GameObject* plate = Kit::advancePlate(*m, true, DropFood::kBurgerBun.state, DropFood::kBurger.state,
                                                         Kit::art(kArt, GS::BurgerUp, DropFood::kBurger.picture))) {
            Kit::setServingCode(plate, DropFood::kBurger.code);
            sound().Sound_TapFood();
            MeatCompletel = false;
            Kit::clearPan(*m, true, p);
            if (!TutorialState<1>::isTutorial) Kit::platePop(plate);
        }
        tutorialStep(4);
    } else if (burn) {
        Kit::binEffects(*m);
        // In the tutorial a burnt patty stays in the pan with burn still set: the press gives only
        // the bin effects and the step.
        if (TutorialState<1>::isTutorial) {
            tutorialStep(12);
            return;
        }
        Kit::emptyBurntPan(*m, true, p, gameObject(), "Meat");
        isBurnt = false;
        burn = false;
        Kit::noBinRule(*m, ItemsRecycleBin);
    }
}

void DragButton::squarePanPressed() {
    GameManage* m = Manage();
    if (!m) return;
    const int p = PanSucsageID;

    if (SucsageComplete) {
        eng::GameObject* plate = Kit::advancePlate(*m, false, DropFood::kHotdogBun.state, DropFood::kHotdog.state,
                                                     Kit::art(kArt, GS::HotdogUp, DropFood::kHotdog.picture));
        // Leaving here keeps SucsageComplete set, so the sausage waits in its pan until a bun
        // plate exists.
        if (!plate) return;
        Kit::setServingCode(plate, DropFood::kHotdog.code);
        sound().Sound_TapFood();
        SucsageComplete = false;
        Kit::clearPan(*m, false, p);
        Kit::platePop(plate);
    } else if (burn) {
        // Unlike the round pan, this one has no tutorial branch, so a burnt sausage is binned at
        // once.
        Kit::binEffects(*m);
        Kit::emptyBurntPan(*m, false, p, gameObject(), "Sausage");
        burn = false;
        isBurnt = false;
        Kit::noBinRule(*m, ItemsRecycleBin);
    }
}

void DragButton::potatoPressed() {
    GameManage* m = Manage();
    // Both conditions are checked here because ClickPotato checks neither; a start through call()
    // by name skips them. The tap sound plays whether or not the fryer starts.
    if (m && m->StateMachine.is("Machine", 0) && Kit::machineHasRoom(m->List_Fried, GS::MachineUp)) ClickPotato();
    sound().Sound_TapFood();
}

void DragButton::ClickPotato() {
    GameManage* m = Manage();
    if (!m) return;
    Kit::setSprite(m->Item9.get(), Kit::art(kArt, GS::MachineUp, "/Machine1"));
    // The fryer has no cook time of its own: it takes the patty's.
    CookClock::setClockTime(Kit::startMachine(*m), Kit::cookTime(GS::TimeMeat));
}
