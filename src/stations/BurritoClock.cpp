// The clock endings of restaurants 2 to 7: burrito stages and burns, taco meat, full glasses, nacho runs.
#include "stations/BurritoClock.h"

#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "core/RestaurantProfile.h"
#include "dishes/ServingCode.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "level/GameManage.h"
#include "stations/BurritoStation.h"
#include "stations/PanPictures.h"
#include "stations/StationKit.h"

using GS = GameSetting;
using Kit = StationKit;
using L = GS::LevelField;

namespace {

// Stops the picture's animator so that it can't draw over a sprite set from code. A null picture,
// or one without an animator, is left alone.
void stopAnimation(eng::Image* food) {
    if (auto* a = food ? food->gameObject()->getComponent<eng::Animator>() : nullptr) a->setEnabled(false);
}

}  // namespace

const RestaurantProfile& BurritoClock::profile() const { return *RestaurantProfile::of(restaurant_); }

// Looks the station up on first use and keeps it. A failed search is tried again on the next call,
// so callers must handle null.
BurritoStation* BurritoClock::ClickButton() {
    if (!_clickButton) _clickButton = findStation();
    return _clickButton.get();
}

// Points into the nearest ServingCode on the object or its ancestors, so a write through it
// changes that component. Null when there is none.
int* BurritoClock::servingCode(eng::GameObject* on) const {
    auto* serving = on ? on->getComponentInParent<ServingCode>() : nullptr;
    return serving ? &serving->idFood : nullptr;
}

// Drinks and nachos are finished by a single ending. Pan food can come through several times, at
// the end of a cook stage and again when its burn window runs out, and the pan's flags tell these
// apart.
void BurritoClock::expire() {
    const RestaurantProfile& p = profile();
    const GS::Restaurant& fields = *GS::restaurant(restaurant_);
    switch (_foodOption) {
    case FoodOption::Coke:
        fillDrink(p.drinkCode, Kit::art(p.artFolder, fields.level(L::Soda2Up), "/tea"));
        return;
    case FoodOption::MachineNacho: {
        BurritoStation* machine = ClickButton();
        fillSides(machine ? machine->gameObject() : nullptr, fields.level(L::MachineNachoUp), p.sideCode, "");
        return;
    }
    default: break;
    }

    // A pan's phase (or the bare machine clock's run) has ended: the burn window follows.
    _timeCook = 0;
    if (GameConstan::fastCooking) Kit::show(fastCook, false);
    _timeNum = static_cast<float>(p.burnWindow);
    if (_foodOption == FoodOption::Machine) return;
    BurritoStation* pan = ClickButton();
    if (!pan) return;
    if (_foodOption == FoodOption::Meat)
        meatPhaseEnded(*pan);
    else
        burritoPhaseEnded(*pan);
}

void BurritoClock::meatPhaseEnded(BurritoStation& pan) {
    const std::string folder(profile().baseFolder);
    // The flag separates the two endings: unset means the meat has just cooked, set means it sat
    // out its burn window.
    if (!pan.MeatCompletel) {
        Kit::setSprite(img.get(), folder + std::string(PanPictures::tacoMeat.done));
        burnLook();
        pan.MeatCompletel = true;
        tutorial().moveTo(profile().flow == KitchenFlow::ThreeStageBurrito ? 13 : 12);
        return;
    }
    // The tutorial's cooked meat never burns: its clock just goes.
    if (tutorial().runs()) {
        hide();
        return;
    }
    burnFood(pan, "Meat", folder + std::string(PanPictures::tacoMeat.burnt));
    // squarePanPressed tests this flag before burn, so while it stayed set the burnt meat would
    // still go onto a plate.
    pan.MeatCompletel = false;
}

void BurritoClock::burritoPhaseEnded(BurritoStation& pan) {
    const std::string folder(profile().baseFolder);
    GameManage* m = Manage();
    // The last stage started on this pan, against the last one finished in done. With cheese just
    // added, entry is 2 and done is 1, so stage 2 has ended; at the next ending 2 >= 2 and the
    // burrito burns. A missing entry counts as 0.
    const int entry = m ? m->SetState_Round_Pan.get(Kit::key("Meat", idClock)).value_or(0) : 0;
    const int done = pan.stagesDone();

    if (done >= 1 && done >= entry) {
        // The last started stage's burn window is over. The tutorial's burrito never burns: its clock runs on.
        if (tutorial().runs()) return;
        burnFood(pan, "Burrito",
                 folder + std::string(pan.CheeseComplete ? PanPictures::cheese.burnt : PanPictures::burrito.burnt));
        // With the three flags cleared stagesDone() is 0, so a press on the pan reaches its burn
        // branch and addPanStage passes the burnt burrito by.
        pan.BurritoComplete = pan.CheeseComplete = pan.ChilliComplete = false;
        return;
    }

    // A cook stage has ended: the burrito's first, its cheese or its chilli.
    const int stage = done + 1;
    // addPanStage switches the animator on for cheese and chilli; for the first stage startPan has
    // already stopped it.
    if (stage > 1) stopAnimation(img.get());
    switch (stage) {
    case 1: Kit::setSprite(img.get(), folder + std::string(PanPictures::burrito.done)); break;
    case 2: Kit::setSprite(img.get(), folder + std::string(PanPictures::cheese.done)); break;
    default: Kit::setSprite(img.get(), std::string(PanPictures::chilli.done)); break;
    }
    burnLook();
    (stage == 1 ? pan.BurritoComplete : stage == 2 ? pan.CheeseComplete : pan.ChilliComplete) = true;
    // Restaurants 5 to 7's cooked cheese waits the burrito's own cook time, never halved.
    if (stage == 2 && profile().flow == KitchenFlow::CheeseOnPan)
        _timeNum = static_cast<float>(GS::restaurant(restaurant_)->time(GS::TimeField::TimeBurrito));
    // Stages 1, 2 and 3 move the tutorial to steps 3, 5 and 7.
    tutorial().moveTo(2 * stage + 1);
}

void BurritoClock::burnFood(BurritoStation& pan, const char* food, const std::string& picture) {
    eng::GameObject* panObject = pan.gameObject();
    Kit::destroyChild(panObject, std::string(food) + "/cookingSmoke(Clone)");
    Kit::addBurnSmoke(panObject->find(food), "");
    stopAnimation(img.get());
    Kit::setSprite(img.get(), picture);
    pan.burntFlag() = true;
    pan.burn = true;
    hide();
    isDone = true;
    if (GameManage* m = Manage()) Kit::burnRule(*m);
}
