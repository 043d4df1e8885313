// The drop target of restaurant 1's plates: tomato, lettuce and cheese on burgers, ketchup on hot dogs.
#pragma once

#include "dishes/DishStage.h"
#include "dishes/DropTarget.h"
#include "dishes/FoodCode.h"

class DropFood : public eng::Behaviour<DropFood, DropTarget> {
public:
    DropFood() : eng::Behaviour<DropFood, DropTarget>(1) {}

    // The recipe's operations on slot i; the restaurant-2 toppings take i 0 to 2 for burger slots and 3 to 5
    // for hot dog slots.
    void addTomato(int i);
    void addLectuce(int i);
    void addChesse(int i);
    void addTuongca(int i);
    void addGuacaole(int i);
    void addChilli(int i);
    void addYogurt(int i);

    static std::span<const Row> rows();
    // The plate stages before any topping: the buns from the supplies and the plain dishes from the pans.
    static constexpr DishStage kBurgerBun{1, 0, "/burger1"}, kBurger{2, FoodCode::Burger, "/burger2"};
    static constexpr DishStage kHotdogBun{1, 0, "/hd1"}, kHotdog{2, FoodCode::Hotdog, "/hd6"};

protected:
    std::span<const Row> recipe() const override { return rows(); }

private:
    void addBoth(std::string_view topping, int i);
};
