// The goal types 1 to 15: what limits a level, which counter it measures and which rule loses it at once.
#pragma once

// Splits a goal type number into three separate answers: what limits the level, what it counts and
// which rule loses it at once. The three switches each take the bare number, and the is... helpers
// only compare their results. Type 13, for example, gives Customers, Heart and NoCustomerLeft. A
// number outside 1 to 15 gives None from all three.
class GoalType {
public:
    enum class Limit { None, Customers, Time };
    enum class Counter { None, Coins, Heart, Dishes };
    enum class Rule { None, NoCustomerLeft, NoItemBurn, NoBin };

    static constexpr Limit limit(int type) {
        switch (type) {
        case 1: case 3: case 4: case 5: case 9: case 11: case 12: case 13: case 14: case 15: return Limit::Customers;
        case 2: case 6: case 7: case 8: case 10: return Limit::Time;
        default: return Limit::None;
        }
    }
    static constexpr Counter counter(int type) {
        switch (type) {
        case 1: case 2: case 5: case 6: case 7: case 8: case 9: case 11: return Counter::Coins;
        case 3: case 10: case 13: case 15: return Counter::Heart;
        case 4: case 12: case 14: return Counter::Dishes;
        default: return Counter::None;
        }
    }
    // Types 1 to 4 and 10 carry no rule and fall to the default, so a new type added only to limit
    // and counter would have none either.
    static constexpr Rule rule(int type) {
        switch (type) {
        case 5: case 8: case 13: case 14: return Rule::NoCustomerLeft;
        case 6: case 11: return Rule::NoItemBurn;
        case 7: case 9: case 12: case 15: return Rule::NoBin;
        default: return Rule::None;
        }
    }

    static constexpr bool isCustomerLimited(int type) { return limit(type) == Limit::Customers; }
    static constexpr bool isTimeLimited(int type) { return limit(type) == Limit::Time; }
    static constexpr bool isCoinGoal(int type) { return counter(type) == Counter::Coins; }
    static constexpr bool isHeartGoal(int type) { return counter(type) == Counter::Heart; }
    static constexpr bool isDishGoal(int type) { return counter(type) == Counter::Dishes; }
};
