// The drop target of restaurants 2 to 7: every topping a plate line takes, added to each of the sixteen sets.
#pragma once

#include <span>
#include <string_view>

#include "dishes/DropTarget.h"

// One implementation for restaurants 2 to 7; its recipe is derived from the topping-set table and the toppings
// each restaurant's plate lines take, so the rows of every restaurant are "the current set plus the topping".
class ToppingDropTarget : public DropTarget {
public:
    // The dragged buttons' names.
    static constexpr std::string_view Salad = "btnSalad", Guacamole = "btnGuacaole", Chilli = "btnChilli",
                                      Yogurt = "btnYogurt", TacoShell = "btnTaco";

    // The topping on plate index i: 0 to 2 is first-line slot i, 3 to 5 second-line slot i - 3.
    void addSalad(int i) { add(Salad, i); }
    void addGuacaole(int i) { add(Guacamole, i); }
    void addChilli(int i) { add(Chilli, i); }
    void addYogurt(int i) { add(Yogurt, i); }

    // The recipe of restaurant 2 to 7, built once; empty for another restaurant.
    static std::span<const Row> rows(int restaurant);
    // The toppings (ToppingSet bits) that the plates of the line take in the restaurant.
    static unsigned toppingsOf(int restaurant, Line line);

protected:
    explicit ToppingDropTarget(int restaurant) : DropTarget(restaurant) {}
    ToppingDropTarget(const ToppingDropTarget&) = default;

    std::span<const Row> recipe() const override { return rows(restaurant()); }
    void add(std::string_view topping, int i);
};
