// Payment by goal type: each served item, then the order its serve completes, into the goal's counter.
#include <gtest/gtest.h>

#include "core/GameSetting.h"
#include "dishes/DishFixture.h"

namespace {

using GS = GameSetting;

class Payment : public test::DishFixture {};

TEST_F(Payment, EachGoalGroupPaysItsCounter) {
    struct Case {
        int goal;
        bool happy;
        // After the burger (price 5), then after the drink (price 2) that completes the order.
        int coins1, gems1, hearts1;
        int coins2, gems2, hearts2;
    };
    const Case cases[] = {
        {1, false, 5, 0, 0, 7, 0, 0},   // coin goal: every item
        {9, true, 5, 0, 0, 7, 0, 0},    // a happy customer changes nothing outside happy-customer goals
        {12, false, 5, 1, 0, 7, 2, 0},  // dish goal: every item counts and pays
        {3, true, 0, 0, 0, 2, 0, 1},    // happy-customer goal: the completing item's price and a heart
        {10, false, 0, 0, 0, 2, 0, 0},  // the customer's heart went: the price, no heart
        {0, true, 0, 0, 0, 0, 0, 0},
        {16, true, 0, 0, 0, 0, 0, 0},
    };
    GS::PriceBurger = 3, GS::PriceMeat = 2, GS::PriceSoda = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goal);
        GS::isFinish = c.goal;
        GS::Current_Coins = GS::Current_Gems = GS::Current_Heart = 0;
        PlayerController* customer = orders({1, 8, 0}, 1);
        customer->isHeart = c.happy;
        putBurger(0, 2, 1);
        tapOn(burgerPlate(0));
        EXPECT_EQ(GS::Current_Coins, c.coins1);
        EXPECT_EQ(GS::Current_Gems, c.gems1);
        EXPECT_EQ(GS::Current_Heart, c.hearts1);
        glass().idFood = 8;
        tapOn(glass());
        EXPECT_EQ(GS::Current_Coins, c.coins2);
        EXPECT_EQ(GS::Current_Gems, c.gems2);
        EXPECT_EQ(GS::Current_Heart, c.hearts2);
        EXPECT_TRUE(customer->gameObject()->compareTag("PlayerDone"));
        engine().destroy(customer->gameObject());
        frames(1);
    }
}

TEST_F(Payment, AnItemWithoutPriceStillCountsAsADishAndAHappyOrder) {
    GS::PriceBurger = GS::PriceMeat = 0;
    GS::isFinish = 4;
    orders({1, 0, 0}, 1);
    putBurger(0, 2, 1);
    tapOn(burgerPlate(0));
    EXPECT_EQ(GS::Current_Gems, 1);

    GS::isFinish = 15;
    orders({1, 0, 0}, 1)->isHeart = true;
    putBurger(1, 2, 1);
    tapOn(burgerPlate(1));
    EXPECT_EQ(GS::Current_Heart, 1);
    EXPECT_EQ(GS::Current_Coins, 0);
}

}  // namespace
