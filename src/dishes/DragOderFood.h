// The serving handler of restaurant 1's plates, glasses and side slots, with its tutorial and discard rules.
#pragma once

#include "dishes/ServingHandler.h"

class DragOderFood : public eng::Behaviour<DragOderFood, ServingHandler>, public eng::PointerExitHandler {
public:
    DragOderFood() : eng::Behaviour<DragOderFood, ServingHandler>(1) {}

    void onPointerExit(const eng::PointerEvent&) override {}

protected:
    bool tutorialRuns() const override;
    void tutorialServed() override;
    // A discard here costs coins, breaks the no-discard rule of goal type 12 and moves the tutorial.
    bool discardPlate() override;
};
