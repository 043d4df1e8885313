// Restaurant 1's serving: the tutorial's steps after a serve and the plate discard's penalty and rule.
#include "dishes/DragOderFood.h"

#include <algorithm>

#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "level/GameManage.h"
#include "level/GoalRules.h"
#include "level/LevelTopBar.h"
#include "level/TutorialState.h"

bool DragOderFood::tutorialRuns() const { return TutorialState<1>::isTutorial; }

void DragOderFood::tutorialServed() {
    if (LevelTutorial* t = TutorialState<1>::plugged.get())
        t->SetStep(TutorialState<1>::CurrentStep == 4 ? 5 : 8);
}

bool DragOderFood::discardPlate() {
    const bool burger = gameObject()->find("Burger") != nullptr;
    if (!burger && !gameObject()->find("Hotdog")) return true;
    // The tutorial's first burger must be served, not thrown away.
    if (burger && TutorialState<1>::isTutorial && TutorialState<1>::CurrentStep == 4) return false;

    throwPlateAway(burger);
    GameSetting::Current_Coins = std::max(0, GameSetting::Current_Coins - GameConstan::coinRecycleBin);
    if (LevelTopBar* bar = LevelTopBar::plugged.get()) bar->updateProcessXP(-GameConstan::coinRecycleBin);
    if (GameSetting::isFinish == 12) {
        GoalRules::errorPlay = true;
        if (GameManage* m = Manage(); m && m->_gameLose) m->_gameLose->setActive(true);
    }
    if (burger)
        if (LevelTutorial* t = TutorialState<1>::running()) t->SetStep(13);
    return true;
}
