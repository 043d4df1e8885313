// Restaurant 1's serving: the tutorial's steps after a serve and the plate discard's penalty and rule.
#include "dishes/DragOderFood.h"

#include <algorithm>

#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "hud/GameLost.h"
#include "hud/TopBar.h"
#include "hud/TutorialController.h"
#include "level/GameManage.h"

// Supplies restaurant 1's answers to the hooks that ServingHandler::Tap() calls: whether a
// tutorial runs, what follows a serve during it, and what a discard costs. The hooks share the
// tutorial's static step, and a false from discardPlate() ends the tap without its sound.
bool DragOderFood::tutorialRuns() const { return TutorialController::isTutorial; }

void DragOderFood::tutorialServed() {
    if (TutorialController* t = TutorialController::instance.get())
        t->SetStep(TutorialController::CurrentStep == 4 ? 5 : 8);
}

bool DragOderFood::discardPlate() {
    const bool burger = gameObject()->find("Burger") != nullptr;
    // With neither dish there is nothing to charge for, yet the tap still counts as handled.
    if (!burger && !gameObject()->find("Hotdog")) return true;
    // The tutorial's first burger must be served, not thrown away.
    if (burger && TutorialController::isTutorial && TutorialController::CurrentStep == 4) return false;

    throwPlateAway(burger);
    // Coins stop at 0: with a penalty of 10, a balance of 4 becomes 0, not -6.
    GameSetting::Current_Coins = std::max(0, GameSetting::Current_Coins - GameConstan::coinRecycleBin);
    if (TopBar* bar = TopBar::instance.get()) bar->updateProcessXP(-GameConstan::coinRecycleBin);
    if (GameSetting::isFinish == 12) {
        GameLost::errorPlay = true;
        if (GameManage* m = Manage(); m && m->_gameLose) m->_gameLose->setActive(true);
    }
    // A burger at step 4 was refused above, so this jump to step 13 happens only from other steps.
    if (burger && TutorialController::isTutorial)
        if (TutorialController* t = TutorialController::instance.get()) t->SetStep(13);
    return true;
}
