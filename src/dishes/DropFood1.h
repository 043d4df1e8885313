// The drop target of restaurant 2's plates: salad, guacamole and yogurt on burritos, salad, chilli and yogurt on
// tacos, and the taco shell on cooked taco meat.
#pragma once

#include "dishes/ToppingDropTarget.h"
#include "engine/Behaviour.h"

class DropFood1 : public eng::Behaviour<DropFood1, ToppingDropTarget> {
public:
    DropFood1() : eng::Behaviour<DropFood1, ToppingDropTarget>(2) {}

    // The taco shell on taco slot i (0 to 2).
    void addTaco(int i) { dropOn(TacoShell, Line::Second, i); }

protected:
    // Salad on a burrito plate ends the tutorial's topping steps; the shell on the meat its taco steps.
    void dropped(std::string_view topping, Line line, bool applied) override;
};
