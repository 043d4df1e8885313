// Whether any of the seven kitchen tutorials runs: customers' patience and bars stand still meanwhile.
#pragma once

#include "hud/TutorialController.h"
#include "hud/TutorialRes2.h"
#include "hud/TutorialRes3.h"
#include "hud/TutorialRes4.h"
#include "hud/TutorialRes5.h"
#include "hud/TutorialRes6.h"
#include "hud/TutorialRes7.h"

struct KitchenTutorials {
    static bool anyRunning() {
        return TutorialController::isTutorial || TutorialRes2::isTutorial || TutorialRes3::isTutorial ||
               TutorialRes4::isTutorial || TutorialRes5::isTutorial || TutorialRes6::isTutorial ||
               TutorialRes7::isTutorial;
    }
};
