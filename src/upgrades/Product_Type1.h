// The upgradable products of restaurants 2 to 7, which share their names and values.
#pragma once

enum class Product_Type1 {
    Pan_Burrito, Pan_Taco, Dish_Burrito, Dish_Taco, Burrito, Taco, Cheese, Meat,
    Guacaole, Chilli, Yorgurt, Salad, Nacho, Soda, MachineNacho, Coke,
};
using Product_Type3 = Product_Type1;
using Product_Type4 = Product_Type1;
using Product_Type5 = Product_Type1;
using Product_Type6 = Product_Type1;
using Product_Type7 = Product_Type1;
