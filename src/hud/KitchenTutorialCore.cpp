// The kitchen tutorials of restaurants 2 to 7: which day runs, what each step shows and prepares, how a day ends.
#include "hud/KitchenTutorialCore.h"

#include "core/GameSetting.h"
#include "core/RestaurantProfile.h"
#include "dishes/ServingHandler.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/MethodTable.h"
#include "hud/KitchenTutorialPlan.h"
#include "level/GameManage.h"
#include "stations/BurritoStation.h"
#include "stations/StationKit.h"

namespace {

// An empty list gives an empty Ref, which the pan helpers below take as "no pan".
template <class T>
eng::Ref<T> first(const std::vector<eng::Ref<T>>& list) {
    return list.empty() ? eng::Ref<T>{} : list.front();
}

// The station of a level pan whose food has gone, or nullptr.
BurritoStation* emptiedStation(const eng::Ref<eng::GameObject>& pan, bool round) {
    BurritoStation* station = pan ? pan->getComponent<BurritoStation>() : nullptr;
    GameManage* m = GameManage::current();
    if (!station || !m) return nullptr;
    // A round pan is looked up by PanMeatID, a square one by PanSucsageID. Without a station or a
    // level the answer is also nullptr, so callers need only one test.
    return StationKit::panHoldsFood(*m, round, round ? station->PanMeatID : station->PanSucsageID) ? nullptr : station;
}

}  // namespace

// Dereferenced without a test: restaurant_ must be one that has a profile.
const RestaurantProfile& KitchenTutorialCore::profile() const { return *RestaurantProfile::of(restaurant_); }

// The plan table has rows for restaurants 2 to 7 only, and of() gives nullptr for any other
// number.
const KitchenTutorialPlan& KitchenTutorialCore::plan() const { return *KitchenTutorialPlan::of(restaurant_); }

void KitchenTutorialCore::onEnable() {
    // Published even when no level controller is found; the pan and plate refs then keep what they
    // held.
    publish();
    // The level controller is active before the overlay is created.
    if (GameManage* m = GameManage::current()) {
        btnPanT1 = first(m->Round_Pan);
        btnPanV1 = first(m->Square_Pan);
        btnDish1 = first(m->ListDish_Bugger);
        btnDish2 = first(m->ListDish_Hotdog);
    }
}

// Day 1 is tested before day 2. Restaurant 3 may run day 1 at any of its levels, so at day2Level
// with both keys due it runs day 1 and leaves day 2 for another start.
void KitchenTutorialCore::start() {
    const int level = GameSetting::Num_Levels;
    const RestaurantProfile& p = profile();
    const KitchenTutorialPlan& k = plan();
    const bool dayOneDue = HasTutorial(p.tutorialDay1);
    const bool dayOneHere = k.dayOneAtAnyLevel ? level >= p.firstLevel && level <= p.lastLevel : level == p.firstLevel;
    if (dayOneDue && dayOneHere) {
        runDay(0);
    } else if (level == p.day2Level && HasTutorial(p.tutorialDay2)) {
        // Step 10 for restaurant 2, step 8 for the others.
        runDay(k.dayTwoStep);
    } else if (k.hidesAboveDayTwo && level > p.day2Level) {
        // Restaurant 2 does not come here, as its plan has hidesAboveDayTwo off.
        runningFlag() = false;
        gameObject()->setActive(false);
    }
    // Otherwise the overlay stays as it was made, with no panel shown, and the flag is left as it is.
}

void KitchenTutorialCore::runDay(int firstStep) {
    // The flag goes up before the first step is shown, so whatever the step sets off already finds
    // the tutorial running.
    runningFlag() = true;
    SetStep(firstStep);
}

// The number is stored before the step is shown, and stored even when no panel belongs to it. The
// profile's flow, not the restaurant number, picks the list of steps.
void KitchenTutorialCore::SetStep(int step) {
    currentStep() = step;
    if (profile().flow == KitchenFlow::ThreeStageBurrito)
        restaurant2Step(step);
    else
        laterStep(step);
}

// Panel and step numbers agree, except that step 7 stays on panel 6 and only adds its hand. The
// steps with a case of their own need a pan copy, a filled plate or a hand; the rest just show
// their panel.
void KitchenTutorialCore::restaurant2Step(int step) {
    switch (step) {
    case 2: ActiveTutorial(2); copyPan(btnPanT1, 2, true); break;
    case 4:
        ActiveTutorial(4);
        // The copy starts its cheese stage; step 6 makes a fresh copy for the chilli stage.
        animate(copyPan(btnPanT1, 4, true), "CookBurrito");
        break;
    case 6:
        ActiveTutorial(6);
        animate(copyPan(btnPanT1, 6, true), "CookChilli");
        break;
    case 7: showHand(6); break;  // the pan of panel 6 is ready to tap
    case 9:
        ActiveTutorial(9);
        // The dish code is counted from the restaurant's base: with a codeBase of 20 the burrito
        // plate would get 22 and, at step 16, the taco plate 27.
        fillServingPlate(9, "btnDish1", profile().codeBase + 2);
        clearRoundPanStages();
        break;
    case 12: ActiveTutorial(12); copyPan(btnPanV1, 12, false); break;
    case 16:
        ActiveTutorial(16);
        fillServingPlate(16, "btnDish2", profile().codeBase + 7);
        clearSquarePanMeat();
        break;
    default:
        // A step outside 0 to 16 changes no panel.
        if (step >= 0 && step <= 16) ActiveTutorial(step);
        break;
    }
}

// The same lesson with fewer pan stages, so the burrito is served at step 7 instead of 9 and the
// taco at step 13 instead of 16.
void KitchenTutorialCore::laterStep(int step) {
    const KitchenTutorialPlan& k = plan();
    switch (step) {
    case 2: ActiveTutorial(2); copyPan(btnPanT1, 2, true); break;
    case 4: {
        ActiveTutorial(4);
        eng::GameObject* copy = copyPan(btnPanT1, 4, true);
        // Off for restaurants 3 and 4, whose copy is left without a trigger.
        if (k.cheeseCookedOnCopy) animate(copy, "CookBurrito");
        break;
    }
    case 5:
        // Panel 4 stays up during this step. Having its own case keeps step 5 from reaching the
        // default, which would switch to panel 5.
        if (k.handAtStepFive) showHand(4);
        break;
    case 7:
        ActiveTutorial(7);
        fillServingPlate(7, "btnDish1", profile().codeBase + 2);
        clearRoundPanStages();
        break;
    case 11:
        ActiveTutorial(11);
        // Only restaurant 3 gives the copy a place of its own; elsewhere it keeps the pan's local
        // position.
        if (k.squarePanCopyMoved)
            copyPan(btnPanV1, 11, false, k.squarePanCopyAt);
        else
            copyPan(btnPanV1, 11, false);
        break;
    case 12: showHand(11); break;  // the cooked meat waits on panel 11's pan
    case 13:
        ActiveTutorial(13);
        fillServingPlate(13, "btnDish2", profile().codeBase + 7);
        clearSquarePanMeat();
        break;
    default:
        if (step >= 0 && step <= 13) ActiveTutorial(step);
        break;
    }
}

// Hands the shared ending this restaurant's own flag, so the other restaurants' flags are not
// touched.
void KitchenTutorialCore::FinishTutorial(std::string_view style) { finish(runningFlag(), style); }

eng::GameObject* KitchenTutorialCore::copyPan(const eng::Ref<eng::GameObject>& pan, int onPanel, bool star) {
    // The pan is tested here because its position is read before copyOnto() gets it.
    return pan ? copyPan(pan, onPanel, star, pan->transform().localPosition) : nullptr;
}

eng::GameObject* KitchenTutorialCore::copyPan(const eng::Ref<eng::GameObject>& pan, int onPanel, bool star,
                                              eng::Vec3 at) {
    eng::GameObject* copy = copyOnto(pan.get(), onPanel, at);
    // The star is a child of the copy, so it moves and goes with it. Its scale and position are
    // reset, as it would otherwise keep those of starAnim, and it is switched on in case starAnim
    // is inactive.
    if (copy && star && starAnim) {
        eng::GameObject* shine = eng::Engine::get().instantiate(*starAnim, copy);
        shine->transform().localScale = eng::Vec3::one();
        shine->transform().localPosition = {};
        shine->setActive(true);
    }
    return copy;
}

// Takes a null copy, so the result of copyPan() can be passed straight in. A copy without a
// "Burrito" child or an animator is left as it is.
void KitchenTutorialCore::animate(eng::GameObject* copy, std::string_view trigger) {
    eng::GameObject* food = copy ? copy->find("Burrito") : nullptr;
    if (auto* a = food ? food->getComponent<eng::Animator>() : nullptr) {
        a->setEnabled(true);
        a->setTrigger(trigger);
    }
}

void KitchenTutorialCore::showHand(int onPanel) const {
    if (eng::GameObject* hand = panelChild(onPanel, "hand/Image")) hand->setActive(true);
}

void KitchenTutorialCore::fillServingPlate(int onPanel, std::string_view name, int code) const {
    eng::GameObject* plate = panelChild(onPanel, name);
    auto* serving = plate ? plate->getComponent<ServingHandler>() : nullptr;
    if (!serving) return;
    // The code is set before the pop, so the plate already holds its dish when it moves.
    serving->idFood = code;
    StationKit::platePop(plate);
}

// The copy's tap emptied the level's pan through its index; food that found no plate is still on it, and
// keeps its stages.
void KitchenTutorialCore::clearRoundPanStages() const {
    // These are the flags of the level's own pan, not of the copy on the panel. All three drop
    // together, or the next burrito would start with a stage already done.
    if (BurritoStation* pan = emptiedStation(btnPanT1, true))
        pan->BurritoComplete = pan->CheeseComplete = pan->ChilliComplete = false;
}

void KitchenTutorialCore::clearSquarePanMeat() const {
    if (BurritoStation* pan = emptiedStation(btnPanV1, false)) pan->MeatCompletel = false;
}

bool KitchenTutorialCore::call(std::string_view method, const eng::Arg& arg) {
    // Only these two can be called by name here; other names go on to TutorialSteps.
    static const eng::MethodTable<KitchenTutorialCore> table{
        {"SetStep", &KitchenTutorialCore::SetStep},
        {"ActiveTutorial", &KitchenTutorialCore::ActiveTutorial},
    };
    return table.call(*this, method, arg) || TutorialSteps::call(method, arg);
}

void KitchenTutorialCore::remapRefs(eng::RefRemap& r) {
    // The base class remaps its own refs first; the five fields of this class follow.
    TutorialSteps::remapRefs(r);
    r(starAnim);
    r(btnPanT1);
    r(btnPanV1);
    r(btnDish1);
    r(btnDish2);
}
