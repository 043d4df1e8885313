// The kinds of station object in the kitchen of restaurant 1 (DragButton::Function).
#pragma once

enum class BurgerFunction {
    Lectuce,     // topping buttons (dragged, never pressed)
    Tomato,
    TuongCa,
    Sausage,     // sausage supply: a sausage on the first free square pan
    Chesse,
    Meat,        // patty supply: a patty on the first free round pan
    Bun1,        // burger-bun supply
    Bun2,        // hot-dog-bun supply
    FoodOder,
    PanSucsage,  // a square pan
    PanMeat,     // a round pan
    Potato,      // potato supply: starts the fryer
    Coke,        // drink counter: starts the drink clocks when it activates
    Machine,     // the fryer
};
