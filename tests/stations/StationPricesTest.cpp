// Sale prices read from each restaurant's upgrade table: ids, ranks, fields, double profit, missing rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreHarness.h"
#include "core/DatabaseFile.h"
#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "stations/DragButton.h"
#include "stations/StationFunction.h"
#include "stations/StationPrices.h"

namespace {

using GS = GameSetting;
using F = StationFunction;

// Checks which product row, upgrade rank and price field belong to each kind of food a station
// sells. The fixture writes a database whose prices encode restaurant, product and rank, so a
// wrong lookup shows up as a wrong number. The tests then set a static rank, call the price reader
// or activate a counter, and compare the static price field. Ranks and prices are global, so each
// test sets the ranks it depends on before it reads.
class StationPricesTest : public test::CoreHarness {
protected:
    StationPricesTest() {
        // RankValue = 100 x restaurant + 10 x product id + rank, for the products the stations sell.
        std::vector<std::string> rows;
        for (int r = 1; r <= 7; ++r) {
            const std::string table = r == 1 ? "Upgrade" : "UpgradeRestaurant" + std::to_string(r);
            // Ranks stay below 10, so within one table every product and rank pair has its own
            // price: restaurant 1, product 13, rank 2 gives 100 + 130 + 2 = 232.
            for (int id = 5; id <= 15; ++id)
                for (int rank = 1; rank <= 3; ++rank)
                    rows.push_back("INSERT INTO " + table + " VALUES (" + std::to_string(id) + ", " +
                                   std::to_string(rank) + ", " + std::to_string(100 * r + 10 * id + rank) +
                                   ", 0, 1, 'x', 0)");
        }
        // Added after the inserts, so that restaurant 1's product 9, the tomato, has ranks 1 and 2
        // but no rank 3. The missing row test depends on this gap.
        rows.push_back("DELETE FROM Upgrade WHERE IdProduct=9 AND Rank=3");
        test::writeLevelDatabase(contentDir() / "Skilloro5.db", 11, 280, rows);
        GameConstan::doubleCoin = false;
    }
    // The flag is static, so a test that turns it on would otherwise double the prices read by
    // whatever runs next.
    ~StationPricesTest() override { GameConstan::doubleCoin = false; }
};

TEST_F(StationPricesTest, EachSoldKindReadsItsProductAtItsRankIntoItsField) {
    struct Case {
        int restaurant;
        int kind;
        int* rank;
        int* field;
        int productId;
    };
    using K = DragButton::Function;
    // Restaurant 1 numbers its foods with DragButton's enum and the later ones with
    // StationFunction. Both become a plain int, which means something only together with the
    // restaurant number.
    auto r1 = [](K k) { return static_cast<int>(k); };
    auto later = [](F k) { return static_cast<int>(k); };
    const std::vector<Case> cases{
        {1, r1(K::Lectuce), &GS::LettuceUp, &GS::PriceLettuce, 13},
        {1, r1(K::Tomato), &GS::TomatoUp, &GS::PriceTomato, 9},
        {1, r1(K::TuongCa), &GS::ChetkupUp, &GS::PriceKetchup, 10},
        {1, r1(K::Sausage), &GS::SausageUp, &GS::PriceSausage, 7},
        {1, r1(K::Chesse), &GS::CheeseUp, &GS::PriceChesse, 12},
        {1, r1(K::Meat), &GS::MeatUp, &GS::PriceMeat, 8},
        {1, r1(K::Bun1), &GS::BurgerUp, &GS::PriceBurger, 6},
        {1, r1(K::Bun2), &GS::HotdogUp, &GS::PriceHotdog, 5},
        {1, r1(K::Potato), &GS::FriedUp, &GS::PricePotato, 15},
        {1, r1(K::Coke), &GS::SodaUp, &GS::PriceSoda, 11},
        {2, later(F::Burrito), &GS::BurritoUp, &GS::PriceBurrito, 5},
        {2, later(F::Taco), &GS::TacoUp, &GS::PriceTaco, 6},
        {2, later(F::Cheese), &GS::Cheese2Up, &GS::PriceCheese, 7},
        {2, later(F::Meat), &GS::Meat2Up, &GS::PriceMeat2, 8},
        {2, later(F::Salad), &GS::SaladUp, &GS::PriceSalad, 9},
        {2, later(F::Guacaole), &GS::GuacaoleUp, &GS::PriceGuacaole, 10},
        {2, later(F::Chilli), &GS::ChilliUp, &GS::PriceChilli, 11},
        {2, later(F::Yorgurt), &GS::YorgurtUp, &GS::PriceYorgurt, 12},
        {2, later(F::Soda), &GS::Soda2Up, &GS::PriceSoda2, 13},
        {2, later(F::Nacho), &GS::NachoUp, &GS::PriceNacho, 14},
        {3, later(F::Chilli), &GS::R3_ChilliUp, &GS::R3_PriceChilli, 11},
        {3, later(F::Salad), &GS::R3_SaladUp, &GS::R3_PriceSalad, 9},
        {5, later(F::Guacaole), &GS::R5_GuacaoleUp, &GS::R5_PriceGuacaole, 10},
        {7, later(F::Nacho), &GS::R7_NachoUp, &GS::R7_PriceNacho, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "restaurant " << c.restaurant << " kind " << c.kind);
        // Stops at rank 2 because the tomato's rank 3 row is deleted. Reading twice also proves
        // that the rank is looked up at each call.
        for (int rank = 1; rank <= 2; ++rank) {
            *c.rank = rank;
            int price = 0;
            StationPrices::readPrice(c.restaurant, c.kind, price);
            EXPECT_EQ(*c.field, 100 * c.restaurant + 10 * c.productId + rank);
            EXPECT_EQ(price, *c.field);
        }
    }
}

TEST_F(StationPricesTest, DoubleProfitDoublesAndAMissingRowKeepsThePreviousPrice) {
    GS::TomatoUp = 2;
    GameConstan::doubleCoin = true;
    int price = 0;
    StationPrices::readPrice(1, static_cast<int>(DragButton::Function::Tomato), price);
    // The row holds 100 + 90 + 2 = 192, and the stored price is already doubled to 384.
    EXPECT_EQ(GS::PriceTomato, 2 * 192);

    // No row for the tomato at rank 3: a new controller's 0, a used one's last price.
    GS::TomatoUp = 3;
    int fresh = 0;
    StationPrices::readPrice(1, static_cast<int>(DragButton::Function::Tomato), fresh);
    EXPECT_EQ(GS::PriceTomato, 0);
    // Here price still holds 384 from the first read. Without a row it is copied to the field as
    // it is, not doubled again to 768, although doubleCoin is still on.
    StationPrices::readPrice(1, static_cast<int>(DragButton::Function::Tomato), price);
    EXPECT_EQ(GS::PriceTomato, 2 * 192);
}

TEST_F(StationPricesTest, KindsThatSellNothingReadNoPrice) {
    using K = DragButton::Function;
    for (K k : {K::FoodOder, K::PanSucsage, K::PanMeat, K::Machine})
        EXPECT_FALSE(StationPrices::row(1, static_cast<int>(k)));
    for (F k : {F::FoodOder, F::Potato, F::Coke, F::MachineNacho, F::PanMeat, F::PanBurrito, F::Dish, F::Dish2})
        EXPECT_FALSE(StationPrices::row(4, static_cast<int>(k)));
    // Burrito is sold in restaurant 2, so it is the restaurant number 8 that yields no row here.
    EXPECT_FALSE(StationPrices::row(8, static_cast<int>(F::Burrito)));
}

TEST_F(StationPricesTest, AnUnreadableDatabaseLeavesThePriceField) {
    std::filesystem::remove(contentDir() / "Skilloro5.db");
    DatabaseFile::forgetChecks();
    // A marker that differs from the 0 passed in. With a missing row the caller's 0 would reach
    // the field; with no database file the field is not written at all, so 42 remains.
    GS::PriceMeat = 42;
    int price = 0;
    StationPrices::readPrice(1, static_cast<int>(DragButton::Function::Meat), price);
    EXPECT_EQ(GS::PriceMeat, 42);
}

TEST_F(StationPricesTest, TheDrinkCounterReadsItsPriceAtTheDrinkLevelWhenItActivates) {
    GS::SodaUp = 2;
    // A different rank from SodaUp, to tell the two apart: reading by CokeUp would give 213
    // instead of the expected 212.
    GS::CokeUp = 3;
    eng::GameObject* counter = make("Coke1");
    // The counter is inactive while the component is added, so FoodID is set before activation
    // reads the price.
    counter->setActive(false);
    counter->addComponent<DragButton>()->FoodID = DragButton::Function::Coke;
    counter->setActive(true);
    EXPECT_EQ(GS::PriceSoda, 100 + 110 + 2);
}

}  // namespace
