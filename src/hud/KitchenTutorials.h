// Whether any of the seven kitchen tutorials runs: customers' patience and bars stand still meanwhile.
#pragma once

#include "hud/TutorialController.h"
#include "hud/TutorialRes2.h"
#include "hud/TutorialRes3.h"
#include "hud/TutorialRes4.h"
#include "hud/TutorialRes5.h"
#include "hud/TutorialRes6.h"
#include "hud/TutorialRes7.h"
#include "level/TutorialState.h"

struct KitchenTutorials {
    // The flags are the tutorials' TutorialState, which the level reads as anyTutorialRunning().
    static bool anyRunning() { return anyTutorialRunning(); }
};
