// The restaurant-1 kitchen tutorial: mode choice, what each step shows and prepares, its ends.
#include "hud/TutorialController.h"

#include "core/GameSetting.h"
#include "dishes/DragOderFood.h"
#include "engine/Image.h"
#include "engine/MethodTable.h"
#include "engine/Text.h"
#include "hud/GoalPopup.h"
#include "level/GameManage.h"
#include "stations/DragButton.h"
#include "stations/StationKit.h"

using GS = GameSetting;

namespace {

void placeAt(eng::GameObject* o, const eng::GameObject* over) {
    if (o && over) o->transform().setPosition(over->transform().position());
}

}  // namespace

const std::vector<TutorialController::Info>& TutorialController::infoPanels() {
    static const std::vector<Info> panels{
        {3, 20, "TutorialHotdog"},  {4, 14, "TutorialTimer"},           {5, 15, "TutorialHeart"},
        {6, 21, "TutorialKetchup"}, {7, 22, "TutorialTomato"},          {8, 23, "TutorialFry"},
        {9, 24, "TutorialLecture"}, {10, 17, "TutorialCustomerHungry"}, {11, 16, "TutorialGem"},
        {12, 18, "TutorialItemBurn"}, {13, 25, "TutorialCheese"},       {15, 19, "TutorialBin"},
    };
    return panels;
}

TutorialController::Info TutorialController::infoOf(int level) {
    for (const Info& info : infoPanels())
        if (info.level == level) return info;
    return {level, -1, ""};
}

void TutorialController::onEnable() {
    instance = this;
    plugged = this;
    if (GameManage* level = GameManage::current()) {
        if (!level->Round_Pan.empty()) btnPanT1 = level->Round_Pan.front();
        if (!level->ListDish_Bugger.empty()) btnDish1 = level->ListDish_Bugger.front();
        Coke = level->Coke1;
    }
}

void TutorialController::placeOverLevel() {
    GameManage* level = GameManage::current();
    // The hand of step 5 points at the pile of the counter slot the first customer takes.
    if (level && level->coins.size() > 3) placeAt(handB5.get(), level->coins[3].get());
    for (int panel : {4, 12}) placeAt(panelChild(panel, "btnDish1"), btnDish1.get());
    placeAt(panelChild(11, "btnPanT1"), btnPanT1.get());
    if (eng::GameObject* drinks = Coke.get()) placeAt(panelChild(7, "Coke"), drinks->find("Coke"));
}

void TutorialController::start() {
    // Now under the level's canvas, where it was put after its creation.
    placeOverLevel();
    const int level = GS::Num_Levels;
    if (level == 1 && HasTutorial("TutorialDay1")) {
        isTutorial = true;
        SetStep(0);
    } else if (level == 2 && HasTutorial("TutorialDay2")) {
        isTutorial = true;
        SetStep(10);
    } else if (Info info = infoOf(level); info.step >= 0 && HasTutorial(info.key)) {
        // The goal popup shows the panel when it leaves; where it stays hidden, the panel shows at once.
        isTutorial = true;
        CurrentStep = info.step;
        if (GoalPopup::tutorialDue(level)) SetStep(info.step);
    } else {
        isTutorial = false;
        gameObject()->setActive(false);
    }
}

void TutorialController::onDestroy() {
    // A tutorial left half way (through the pause popup) leaves nothing running in later levels.
    if (instance.get() && instance.get() != this) return;
    instance = nullptr;
    plugged.reset();
    isTutorial = false;
    CurrentStep = 0;
}

void TutorialController::SetStep(int step) {
    CurrentStep = step;
    if (step < 0 || step >= kPanels) return;

    switch (step) {
    case 2:
        ActiveTutorial(2);
        // The pan with its patty and clock, live, over the panel: it cooks and answers taps as the pan does.
        if (eng::GameObject* pan = btnPanT1.get())
            if (eng::GameObject* copy = copyOnto(pan, 2, pan->transform().localPosition))
                placeAt(panelChild(2, "hand"), copy);
        break;
    case 3:
        if (eng::GameObject* t = panelChild(2, "Image/Text"))
            if (auto* text = t->getComponent<eng::Text>()) text->setText("Tap on the wings.");
        StationKit::show(panelChild(2, "hand/Image"), true);
        break;
    case 4:
        ActiveTutorial(4);
        if (eng::GameObject* plate = panelChild(4, "btnDish1")) {
            StationKit::setServingCode(plate, 1);
            StationKit::platePop(plate);
        }
        // The copy's tap emptied the level's first pan through its index; a patty that found no plate is
        // still on it, and stays cooked.
        if (eng::GameObject* pan = btnPanT1.get())
            if (auto* station = pan->getComponent<DragButton>())
                if (GameManage* m = GameManage::current(); m && !StationKit::panHoldsFood(*m, true, station->PanMeatID))
                    station->MeatCompletel = false;
        break;
    case 5:
        ActiveTutorial(5);
        if (eng::GameObject* plate = btnDish1.get()) {
            StationKit::show(plate->find("Burger"), false);
            // The served stand-in was this plate's burger: nothing is left on it to serve.
            StationKit::setServingCode(plate, 0);
        }
        break;
    case 7:
        ActiveTutorial(7);
        if (eng::GameObject* glass = panelChild(7, "Coke")) {
            StationKit::setServingCode(glass, 8);
            if (eng::GameObject* picture = glass->find("Glass"))
                StationKit::setSprite(picture->getComponent<eng::Image>(),
                                      "Upgrade/Up" + std::to_string(GS::SodaUp) + "/Soda");
        }
        StationKit::show(Coke, false);
        break;
    case 8:
        ActiveTutorial(8);
        StationKit::show(Coke, true);
        break;
    case 11:
        ActiveTutorial(11);
        if (eng::GameObject* pan = panelChild(11, "btnPanT1"))
            if (auto* station = pan->getComponent<DragButton>()) station->burn = true;
        break;
    case 12:
        ActiveTutorial(12);
        StationKit::setServingCode(panelChild(12, "btnDish1"), 1);
        break;
    default: ActiveTutorial(step); break;
    }
}

void TutorialController::FinishTutorialDay1() { finish(isTutorial, "TutorialDay1"); }

void TutorialController::FinishTutorial(std::string_view style) { finish(isTutorial, style); }

bool TutorialController::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<TutorialController> table{
        {"SetStep", &TutorialController::SetStep},
        {"ActiveTutorial", &TutorialController::ActiveTutorial},
        {"FinishTutorialDay1", &TutorialController::FinishTutorialDay1},
        {"FinishTutorial", &TutorialController::FinishTutorial},
    };
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}

void TutorialController::remapRefs(eng::RefRemap& r) {
    TutorialSteps::remapRefs(r);
    r(handB5);
    r(btnPanT1);
    r(btnDish1);
    r(Coke);
}
