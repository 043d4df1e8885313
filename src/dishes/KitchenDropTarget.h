// The drop target of one of restaurants 3 to 7: salad on a burrito plate moves the restaurant's tutorial on.
#pragma once

#include "dishes/ToppingDropTarget.h"
#include "engine/Behaviour.h"
#include "level/LevelTutorial.h"

template <class Self, class Tutorial>
class KitchenDropTarget : public eng::Behaviour<Self, ToppingDropTarget> {
public:
    explicit KitchenDropTarget(int restaurant) : eng::Behaviour<Self, ToppingDropTarget>(restaurant) {}

protected:
    // Whether or not the salad changed the dish, the tutorial goes to step 7.
    void dropped(std::string_view topping, DropTarget::Line line, bool) override {
        if (topping != ToppingDropTarget::Salad || line != DropTarget::Line::First) return;
        if (LevelTutorial* t = Tutorial::running()) t->SetStep(7);
    }
};
