// The kinds of station object in the kitchens of restaurants 2 to 7, which share one list.
#pragma once

enum class StationFunction {
    FoodOder,
    Potato,
    Coke,
    MachineNacho,
    Burrito,
    Taco,
    Cheese,
    Meat,
    Soda,
    Guacaole,
    Chilli,
    Yorgurt,
    Salad,
    Nacho,
    PanMeat,
    PanBurrito,
    Dish,
    Dish2,
};
