// Closing an info panel: the step's key is stored and the tutorial ends.
#include "hud/TutorialOff.h"

#include <array>

#include "engine/MethodTable.h"
#include "hud/TutorialController.h"

// Turns the closing of an info panel into the end of the tutorial: OffTutorial settles the key
// through keyFor, then hands it to the running controller, which stores it.
std::string TutorialOff::keyFor(int step, std::string_view fallback) {
    static constexpr std::array<const char*, 7> kFixed{"TutorialDay2",           "TutorialTimer",    "TutorialHeart",
                                                       "TutorialGem",            "TutorialCustomerHungry",
                                                       "TutorialItemBurn",       "TutorialBin"};
    // Step 12 maps to index 0 and step 18 to index 6; the range test keeps the index inside the
    // array.
    if (step >= 12 && step <= 18) return kFixed[static_cast<std::size_t>(step - 12)];
    return std::string(fallback);
}

void TutorialOff::OffTutorial() {
    // The chosen key replaces the fallback, so closing again gives the same key.
    styleStep = keyFor(step, styleStep);
    if (TutorialController* t = TutorialController::instance.get()) t->FinishTutorial(styleStep);
}

bool TutorialOff::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<TutorialOff> table{{"OffTutorial", &TutorialOff::OffTutorial}};
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}
