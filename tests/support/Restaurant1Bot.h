// The headless player's burger and hot dog kitchen: buns, patties and sausages, toppings, fries.
#pragma once

#include <memory>
#include <vector>

#include "support/KitchenBot.h"

namespace test {

// Decides on what its sight shows: by default the kitchen's objects; the screen-reading player gives it the
// pixels instead.
class Restaurant1Bot : public KitchenBot {
public:
    explicit Restaurant1Bot(eng::Engine& engine);
    Restaurant1Bot(eng::Engine& engine, std::unique_ptr<KitchenSight> sight);

    // A dish's toppings as bits, by food code; -1 for a code of no dish of the line.
    static int toppingsOf(int code, bool burger);

protected:
    bool cook() override;
    bool mayServe(const KitchenView::Item& item) override;
    int junkPlate() override;

private:
    struct Plan;
    // The orders by longest wait, each given the plate whose dish becomes it with the fewest toppings added;
    // the orders left over are for new food (or for the glasses and the fryer).
    Plan plan() const;
    // Whether the shown topping buttons can add the toppings of `want` that `has` lacks.
    bool canTop(int has, int want) const;
    bool work(int line, const Plan& plan);
    bool fries(const std::vector<int>& demand);
};

}  // namespace test
