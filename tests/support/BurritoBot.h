// The headless player's burrito and taco kitchens of restaurants 2 to 7: plates, pan stages, toppings, nachos.
#pragma once

#include <memory>
#include <vector>

#include "support/KitchenBot.h"

struct RestaurantProfile;

namespace test {

// One player for the three burrito kitchens: restaurant 2 cooks cheese and chilli on the pan and drags the taco
// shell on; restaurants 3 and 4 lay cheese on the plate; restaurants 5 to 7 cook the cheese on the pan. Decides
// on what its sight shows: by default the kitchen's objects.
class BurritoBot : public KitchenBot {
public:
    explicit BurritoBot(eng::Engine& engine);
    BurritoBot(eng::Engine& engine, std::unique_ptr<KitchenSight> sight);

protected:
    bool cook() override;
    bool mayServe(const KitchenView::Item& item) override;
    int junkPlate() override;

private:
    struct Plate;
    struct Line;
    struct Plan;
    // What the player sees of the burrito (true) or taco line: its shown plates and pans.
    Line line(bool burritos) const;
    // The orders by longest wait, each given the plate whose dish becomes it with the fewest toppings added;
    // the orders left over are for new food (or for the glasses and the nacho machine).
    Plan plan() const;
    // A code's toppings (ToppingSet bits) when it is a dish of the line, else -1.
    int toppingsOf(int code, bool burritos) const;
    // Whether the shown topping buttons can add the toppings of `want` that `has` lacks.
    bool canTop(int has, int want) const;

    // Food done on a pan that burns if it waits: its next stage, or onto a plate.
    bool rescue(const Line& line);
    // One step of a plate toward the state that takes the pan's food: laid, then cheese or a shell on it.
    bool preparePlate(const Line& line);
    bool work(const Line& line, const std::vector<int>& left);
    bool nachos(const std::vector<int>& demand);
    bool binBurnt(const Line& line);

    const RestaurantProfile& profile_;
};

}  // namespace test
