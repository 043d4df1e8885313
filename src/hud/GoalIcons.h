// The icons of a goal type: what its counter counts and which rule loses it at once, as sprite paths.
#pragma once

#include <string_view>

#include "level/GoalType.h"

struct GoalIcons {
    // "Icon/heart" for happy-customer goals, "Icon/dish-spoon" for dish goals, empty for coin goals (and any
    // number outside 1 to 15), whose coin icon the scene gives.
    static constexpr std::string_view counter(int type) {
        switch (GoalType::counter(type)) {
        case GoalType::Counter::Heart: return "Icon/heart";
        case GoalType::Counter::Dishes: return "Icon/dish-spoon";
        default: return {};
        }
    }
    // As counter(), with the coin's own sprite for coin goals.
    static constexpr std::string_view counterOrCoin(int type) {
        return GoalType::isCoinGoal(type) ? "Icon/coin" : counter(type);
    }
    // The rule's sprite, or empty for goal types without a rule.
    static constexpr std::string_view rule(int type) {
        switch (GoalType::rule(type)) {
        case GoalType::Rule::NoCustomerLeft: return "Icon/no-angry";
        case GoalType::Rule::NoItemBurn: return "Icon/no-fire";
        case GoalType::Rule::NoBin: return "Icon/icontr";
        default: return {};
        }
    }
    // The limit's sprite: customers or seconds; empty outside 1 to 15.
    static constexpr std::string_view limit(int type) {
        switch (GoalType::limit(type)) {
        case GoalType::Limit::Customers: return "Icon/people-icon";
        case GoalType::Limit::Time: return "Icon/timer";
        default: return {};
        }
    }
};
