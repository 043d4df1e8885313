// The station presses of restaurants 2 to 7: pans started and staged, plates laid, cooked food onto plates,
// burnt food binned, the nacho machine.
#include "stations/BurritoStation.h"

#include <algorithm>

#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "core/RestaurantProfile.h"
#include "core/SoundManager.h"
#include "dishes/ToppingSet.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "level/GameManage.h"
#include "stations/CookClock.h"
#include "stations/PanPictures.h"
#include "stations/PlatePictures.h"
#include "stations/StationKit.h"

using GS = GameSetting;
using Kit = StationKit;
using L = GS::LevelField;
using T = GS::TimeField;

namespace {

SoundManager& sound() { return *SoundManager::instance(); }

eng::GameObject* objectOf(eng::Image* image) { return image ? image->gameObject() : nullptr; }


// Restaurant 2's burrito stages take fixed times; restaurants 5 to 7's cheese stage too, and is never halved.
float fixedStage(bool halvable) { return halvable && GameConstan::fastCooking ? 1.0f : 3.0f; }

// Stops the cooking animation of a round pan's burrito, so the picture the code sets is the one shown.
void stopAnimation(eng::GameObject* pan) {
    eng::GameObject* food = pan ? pan->find("Burrito") : nullptr;
    if (auto* a = food ? food->getComponent<eng::Animator>() : nullptr) a->setEnabled(false);
}

}  // namespace

const RestaurantProfile& BurritoStation::profile() const { return *RestaurantProfile::of(restaurant()); }

int BurritoStation::burritoStages() const {
    switch (profile().flow) {
    case KitchenFlow::ThreeStageBurrito: return 3;
    case KitchenFlow::CheeseOnPan: return 2;
    default: return 1;
    }
}

int BurritoStation::stagesDone() const {
    if (!BurritoComplete) return 0;
    if (!CheeseComplete) return 1;
    return ChilliComplete ? 3 : 2;
}

std::string BurritoStation::base(std::string_view item) const {
    return std::string(profile().baseFolder) + std::string(item);
}

std::string BurritoStation::upgraded(int level, std::string_view item) const {
    return Kit::art(profile().artFolder, level, item);
}

// ---- Presses ----

void BurritoStation::onPointerDown(const eng::PointerEvent&) { press(); }

void BurritoStation::press() {
    const bool restaurant2 = profile().flow == KitchenFlow::ThreeStageBurrito;
    const StationTutorial t = tutorial();
    switch (FoodID) {
    case Function::Burrito:
        startPan(true);
        t.moveTo(2);
        break;
    case Function::Cheese:
        cheesePressed();
        t.moveTo(4);
        break;
    case Function::Chilli:
        // Only restaurant 2 cooks chilli on the pan; elsewhere chilli is a dragged topping.
        if (!restaurant2) break;
        addPanStage(3);
        t.moveTo(6);
        break;
    case Function::Meat:
        startPan(false);
        if (!restaurant2)
            t.moveTo(11);
        else if (t.step() == 11)
            t.moveTo(12);
        break;
    case Function::Taco:
        // Restaurant 2's shell is dragged onto the meat.
        if (restaurant2) break;
        tacoShellPressed();
        t.moveTo(10);
        break;
    case Function::PanBurrito: roundPanPressed(); break;
    case Function::PanMeat: squarePanPressed(); break;
    case Function::Dish:
        if (GS::FoodID2 >= 1) placePlate(false);
        plateSupplyTutorial();
        break;
    case Function::Dish2:
        // While the tutorial waits at its plate lesson, the burrito plate supply lays nothing.
        if (!(t.runs() && t.step() == (restaurant2 ? 10 : 8))) placePlate(true);
        plateSupplyTutorial();
        break;
    case Function::MachineNacho: nachoPressed(); break;
    default: break;
    }
}

bool BurritoStation::startPan(bool round) {
    GameManage* m = Manage();
    if (!m) return false;
    // In the tutorial the clock keeps the size the tutorial gave it.
    eng::GameObject* clock = Kit::startPan(*m, round, base(round ? PanPictures::burrito.cooking : PanPictures::tacoMeat.cooking), !tutorial().runs());
    if (!clock) return false;
    if (round) stopAnimation(clock->parent());
    const GS::Restaurant& fields = *GS::restaurant(restaurant());
    float seconds = 0;
    if (!round)
        seconds = static_cast<float>(Kit::cookTime(fields.time(T::TimeTaco)));
    else if (profile().flow == KitchenFlow::ThreeStageBurrito)
        seconds = fixedStage(true);
    else
        seconds = static_cast<float>(Kit::cookTime(fields.time(T::TimeBurrito)));
    CookClock::setClockTime(clock, seconds);
    if (round)
        sound().Sound_TapFood();
    else
        sound().Sound_Meat();
    return true;
}

// Cheese (stage 2) or chilli (stage 3) onto the first round pan whose burrito has ended the stage before.
void BurritoStation::addPanStage(int stage) {
    GameManage* m = Manage();
    if (!m) return;
    const int n = std::min({GS::Round_Pan_Num, static_cast<int>(m->Round_Pan.size()),
                            static_cast<int>(m->Meat.size()), static_cast<int>(m->Clock_Round.size())});
    for (int i = 0; i < n; ++i) {
        const std::string key = Kit::key("Meat", i);
        eng::GameObject* panObject = Kit::at(m->Round_Pan, i);
        auto* pan = panObject ? panObject->getComponent<BurritoStation>() : nullptr;
        if (!pan || !m->SetState_Round_Pan.is(key, stage - 1) || pan->stagesDone() < stage - 1) continue;

        m->SetState_Round_Pan.set(key, stage);
        eng::GameObject* food = objectOf(Kit::at(m->Meat, i));
        Kit::show(food, true);
        if (auto* a = food ? food->getComponent<eng::Animator>() : nullptr) {
            a->setEnabled(true);
            a->setTrigger(stage == 2 ? "CookBurrito" : "CookChilli");
        }
        // Hidden and shown again, the clock starts the new stage from zero.
        eng::GameObject* clock = Kit::at(m->Clock_Round, i);
        Kit::show(clock, false);
        Kit::show(clock, true);
        sound().Sound_Cheese();
        Kit::popIn(clock, false);
        CookClock::setClockTime(clock, fixedStage(profile().flow == KitchenFlow::ThreeStageBurrito));
        return;
    }
}

void BurritoStation::cheesePressed() {
    if (profile().flow != KitchenFlow::CheeseOnPlate) {
        addPanStage(2);
        return;
    }
    // Restaurants 3 and 4 lay the cheese on a bare burrito plate.
    GameManage* m = Manage();
    const std::string cheese = upgraded(GS::restaurant(restaurant())->level(L::BurritoUp), PlatePictures::cheeseOnBase);
    if (eng::GameObject* plate = m ? Kit::advancePlate(*m, true, 1, kCheeseOnPlate, cheese) : nullptr) {
        Kit::platePop(plate);
        sound().Sound_Cheese();
    }
}

void BurritoStation::tacoShellPressed() {
    GameManage* m = Manage();
    const std::string shell = upgraded(GS::restaurant(restaurant())->level(L::TacoUp), PlatePictures::shellOnBase);
    if (eng::GameObject* plate = m ? Kit::advancePlate(*m, false, 1, 2, shell) : nullptr) {
        Kit::platePop(plate);
        sound().Sound_TapFood();
    }
}

void BurritoStation::roundPanPressed() {
    GameManage* m = Manage();
    if (!m) return;
    const bool restaurant2 = profile().flow == KitchenFlow::ThreeStageBurrito;
    if (stagesDone() >= burritoStages()) {
        // Restaurants 3 and 4 put the burrito on the cheese; the others on a bare plate.
        const int wanted = profile().flow == KitchenFlow::CheeseOnPlate ? kCheeseOnPlate : 1;
        const std::string burrito = upgraded(GS::restaurant(restaurant())->level(L::BurritoUp), ToppingSet::of(0).burrito.picture);
        if (foodOntoPlate(*m, true, wanted, 2, burrito, profile().codeBase + 1))
            BurritoComplete = CheeseComplete = ChilliComplete = false;
        tutorial().moveTo(restaurant2 ? 8 : 6);
    } else if (burn) {
        binPan(true);
    }
}

void BurritoStation::squarePanPressed() {
    GameManage* m = Manage();
    if (!m) return;
    if (MeatCompletel) {
        // Restaurant 2's meat goes onto a bare plate; the others' into the shell laid there.
        const bool restaurant2 = profile().flow == KitchenFlow::ThreeStageBurrito;
        const int wanted = restaurant2 ? 1 : 2;
        const std::string taco = upgraded(GS::restaurant(restaurant())->level(L::TacoUp),
                                          restaurant2 ? PlatePictures::meatOnBase : ToppingSet::of(0).taco.picture);
        if (foodOntoPlate(*m, false, wanted, wanted + 1, taco, restaurant2 ? kTacoMeatCode : profile().codeBase + 7))
            MeatCompletel = false;
        tutorial().moveTo(restaurant2 ? 14 : 13);
    } else if (burn) {
        binPan(false);
    }
}

// This pan's cooked food onto the first plate of its line at state `from`, which turns `to`; false when no
// plate is there, and the food stays.
bool BurritoStation::foodOntoPlate(GameManage& m, bool round, int from, int to, const std::string& sprite, int code) {
    eng::GameObject* plate = Kit::advancePlate(m, round, from, to, sprite);
    if (!plate) return false;
    Kit::setServingCode(plate, code);
    Kit::clearPan(m, round, round ? PanMeatID : PanSucsageID);
    Kit::platePop(plate);
    sound().Sound_TapFood();
    return true;
}

void BurritoStation::placePlate(bool burrito) {
    GameManage* m = Manage();
    if (eng::GameObject* plate =
            m ? Kit::advancePlate(*m, burrito, 0, 1, base(burrito ? PlatePictures::burritoBase : PlatePictures::tacoBase)) : nullptr) {
        Kit::platePop(plate);
        sound().Sound_Dish();
    }
}

void BurritoStation::plateSupplyTutorial() const {
    const StationTutorial t = tutorial();
    if (!t.runs()) return;
    if (profile().flow == KitchenFlow::ThreeStageBurrito) {
        if (t.step() == 0) t.moveTo(1);
        if (t.runs() && t.step() == 10) t.moveTo(11);
    } else if (t.step() == 8) {
        t.moveTo(9);
    } else if (t.step() == 0) {
        t.moveTo(1);
    }
}

void BurritoStation::nachoPressed() {
    GameManage* m = Manage();
    if (m && m->StateMachine.is("Machine", 0) &&
        Kit::machineHasRoom(m->List_Fried, GS::restaurant(restaurant())->level(L::MachineNachoUp)))
        ClickPotato();
    sound().Sound_TapFood();
}

void BurritoStation::ClickPotato() {
    if (GameManage* m = Manage())
        CookClock::setClockTime(Kit::startMachine(*m),
                                static_cast<float>(Kit::cookTime(GS::restaurant(restaurant())->time(T::TimeMachineNacho))));
}

// Burnt food from this pan into the bin, with the bin penalty and the no-bin rule; no tutorial spares it.
void BurritoStation::binPan(bool round) {
    GameManage* m = Manage();
    if (!m) return;
    Kit::binEffects(*m);
    if (round) stopAnimation(gameObject());
    Kit::emptyBurntPan(*m, round, round ? PanMeatID : PanSucsageID, gameObject(), round ? "Burrito" : "Meat");
    burn = false;
    burntFlag() = false;
    Kit::noBinRule(*m, binFlag());
}
