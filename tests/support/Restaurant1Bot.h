// The headless player's burger and hot dog kitchen: buns, patties and sausages, toppings, fries.
#pragma once

#include <vector>

#include "support/KitchenBot.h"

class DragButton;

namespace test {

class Restaurant1Bot : public KitchenBot {
public:
    explicit Restaurant1Bot(eng::Engine& engine);

protected:
    bool cook() override;
    bool mayServe(const ServingHandler& item) override;
    ServingHandler* junkPlate() override;

private:
    struct Line;
    struct Plan;
    // What the player sees of the burger (true) or hot dog line: plates, pans and their supplies.
    Line line(bool burger) const;
    // The orders by longest wait, each given the plate whose dish becomes it with the fewest toppings added;
    // the orders left over are for new food (or for the glasses and the fryer).
    Plan plan() const;
    // Whether the shown topping buttons can add the toppings of `want` that `has` lacks.
    bool canTop(int has, int want) const;
    bool work(const Line& line, const std::vector<int>& left);
    bool fries(const std::vector<int>& demand);
    // The shown station controller of that kind, or the shown topping button of that name.
    DragButton* supply(int kind) const;
    eng::GameObject* toppingButton(const char* name) const;

    std::vector<DragButton*> stations_;  // every station controller of the kitchen, shown or not
};

}  // namespace test
