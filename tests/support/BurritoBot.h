// The headless player's burrito and taco kitchens of restaurants 2 to 7: plates, pan stages, toppings, nachos.
#pragma once

#include <string_view>
#include <vector>

#include "stations/StationFunction.h"
#include "support/KitchenBot.h"

class BurritoStation;
class GameManage;
struct RestaurantProfile;

namespace test {

// One player for the three burrito kitchens: restaurant 2 cooks cheese and chilli on the pan and drags the taco
// shell on; restaurants 3 and 4 lay cheese on the plate; restaurants 5 to 7 cook the cheese on the pan.
class BurritoBot : public KitchenBot {
public:
    explicit BurritoBot(eng::Engine& engine);

protected:
    bool cook() override;
    bool mayServe(const KitchenView::Item& item) override;
    int junkPlate() override;

private:
    struct Pan;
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

    // The shown station of that kind, or the shown draggable topping of that name.
    BurritoStation* supply(StationFunction kind) const;
    eng::GameObject* topping(std::string_view name) const;

    const GameManage& level() const { return level_; }

    GameManage& level_;
    const RestaurantProfile& profile_;
    std::vector<BurritoStation*> stations_;  // every station of the kitchen, shown or not
    std::vector<eng::GameObject*> toppings_;  // every draggable topping, shown or not
};

}  // namespace test
