// Restaurant 1's clock endings: cooked and burnt pans, full drinks and the fryer's fries.
#include "stations/TimeCooking.h"

#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "core/SoundManager.h"
#include "dishes/DragOderFood.h"
#include "level/GameManage.h"
#include "level/TutorialState.h"
#include "stations/DragButton.h"
#include "stations/PanPictures.h"
#include "stations/StationArt.h"
#include "stations/StationKit.h"

using GS = GameSetting;
using Kit = StationKit;

DragButton* TimeCooking::ClickButton() {
    // The station is searched for from the clock's object upwards and then kept; after a miss the
    // next call searches again.
    if (!_clickButton) _clickButton = gameObject()->getComponentInParent<DragButton>();
    return _clickButton.get();
}

// Gives the address of the handler's own field, so a write through it changes the code on that
// handler; nullptr when none is found.
int* TimeCooking::servingCode(eng::GameObject* on) const {
    auto* serving = on ? on->getComponentInParent<DragOderFood>() : nullptr;
    return serving ? &serving->idFood : nullptr;
}

void TimeCooking::expire() {
    switch (_foodOption) {
    case FoodOption::Meat:
    case FoodOption::Sucsage: panPhaseEnded(); break;
    case FoodOption::Coke:
        fillDrink(8, StationArt::fullDrink(GS::Num_Levels));
        // Only a drink that fills during step 8 moves the tutorial on; refills at other steps
        // leave it where it is.
        if (LevelTutorial* t = TutorialState<1>::running(); t && TutorialState<1>::CurrentStep == 8)
            t->SetStep(9);
        break;
    case FoodOption::Machine: {
        DragButton* fryer = ClickButton();
        fillSides(fryer ? fryer->gameObject() : nullptr, GS::MachineUp, 9,
                  Kit::art("Upgrade/Up", GS::MachineUp, "/Machine0"));
        break;
    }
    }
}

// Runs twice for food left on the pan: the first end finds the cooked flag down and finishes the
// cooking, the second finds it up and burns the food.
void TimeCooking::panPhaseEnded() {
    const bool patty = _foodOption == FoodOption::Meat;
    _timeCook = 0;
    if (GameConstan::fastCooking) Kit::show(fastCook, false);
    // Set before the branches, so that after cooking the same clock counts the burn window from
    // zero.
    _timeNum = kBurnWindow;
    DragButton* pan = ClickButton();
    if (!pan) return;
    bool& cooked = patty ? pan->MeatCompletel : pan->SucsageComplete;

    if (!cooked) {
        Kit::setSprite(img.get(), patty ? Kit::art("Upgrade/Up", GS::MeatUp, PanPictures::patty.done)
                                        : Kit::art("Upgrade/Up", GS::SausageUp, PanPictures::sausage.done));
        burnLook();
        cooked = true;
        if (patty)
            if (LevelTutorial* t = TutorialState<1>::running()) t->SetStep(3);
        return;
    }
    // The tutorial's patty never burns: its clock just goes.
    if (patty && TutorialState<1>::isTutorial) {
        // burnFood is skipped, so the patty stays cooked and no burn flag or rule is touched.
        hide();
        return;
    }
    burnFood(*pan, patty);
}

void TimeCooking::burnFood(DragButton& pan, bool patty) {
    const char* food = patty ? "Meat" : "Sausage";
    eng::GameObject* panObject = pan.gameObject();
    Kit::destroyChild(panObject, std::string(food) + "/cookingSmoke(Clone)");
    Kit::addBurnSmoke(panObject->find(food), patty ? kPattyBurn : kSausageBurn);
    Kit::setSprite(img.get(), patty ? Kit::art("Upgrade/Up", GS::MeatUp, PanPictures::patty.burnt)
                                    : Kit::art("Upgrade/Up", GS::SausageUp, PanPictures::sausage.burnt));
    // The static flag records a burn for the whole level, `burn` for this pan alone. The cooked
    // flag then drops, so a pan is not both cooked and burnt.
    DragButton::isBurnt = true;
    pan.burn = true;
    (patty ? pan.MeatCompletel : pan.SucsageComplete) = false;
    hide();
    isDone = true;
    // Comes last because it may lose the level at once; by then the pan's state is settled.
    if (GameManage* m = Manage()) Kit::burnRule(*m);
}
