// The upgradable products of restaurant 1, by the value its tiles and purchase popup carry.
#pragma once

enum class Product_Type {
    Round_Pan, Square_Pan, Dish_Hotdog, Dish_Bugger, Burger, Hotdog, Meat, Sausage,
    Tomato, Chetkup, Coke, Soda, Chesse, Lettuce, Machine, Fried,
};
