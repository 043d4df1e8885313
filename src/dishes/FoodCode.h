// The food codes of the seven restaurants: restaurant 1's own, restaurant 2's and the offset of restaurants 3 to 7.
#pragma once

#include "core/RestaurantProfile.h"

struct FoodCode {
    // Restaurant 1. Burgers: T tomato, L lettuce, C cheese.
    static constexpr int Burger = 1, BurgerT = 2, BurgerTL = 3, BurgerTC = 4, BurgerTLC = 5;
    static constexpr int BurgerC = 22, BurgerL = 23, BurgerLC = 24;  // made, never ordered
    static constexpr int Hotdog = 6, HotdogKetchup = 7;
    static constexpr int Soda = 8, Fries = 9;

    // Restaurant 2: cooked taco meat on a base without its shell, never ordered.
    static constexpr int TacoMeat = 1997;
    // Restaurants 2 to 7 before their offset.
    static constexpr int Burrito = 1, Taco = 7, Drink = 12, Nacho = 13;

    // Restaurants 3 to 7 add 10000 x (restaurant - 2) to restaurant 2's codes.
    static constexpr int offset(int restaurant) {
        const RestaurantProfile* p = RestaurantProfile::of(restaurant);
        return p ? p->codeBase : 0;
    }
    static constexpr int drink(int restaurant) {
        const RestaurantProfile* p = RestaurantProfile::of(restaurant);
        return p ? p->drinkCode : Drink;
    }
    static constexpr int side(int restaurant) {
        const RestaurantProfile* p = RestaurantProfile::of(restaurant);
        return p ? p->sideCode : Nacho;
    }
};
