// Restaurant 2's drops: the tutorial's moves after a salad on a burrito plate and after the taco shell.
#include "dishes/DropFood1.h"

#include "level/TutorialState.h"

void DropFood1::dropped(std::string_view topping, Line line, bool applied) {
    using Tutorial = TutorialState<2>;
    LevelTutorial* t = Tutorial::running();
    if (!t) return;
    if (topping == Salad && line == Line::First && Tutorial::CurrentStep <= 8) t->SetStep(9);
    if (topping == TacoShell && applied && Tutorial::CurrentStep == 14) t->SetStep(16);
}
