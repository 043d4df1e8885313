// Sale-price rows of every restaurant's stations and the read of one price from the upgrade table.
#include "stations/StationPrices.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <array>
#include <string>

#include "core/DatabaseFile.h"
#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "stations/DragButton.h"
#include "stations/StationFunction.h"

using GS = GameSetting;

namespace {

struct Sold {
    int kind;
    int productId;
    int* rank;
    int* price;
};

std::optional<StationPrices::Row> restaurant1(int kind) {
    using F = DragButton::Function;
    static const std::array<Sold, 10> rows{{
        {static_cast<int>(F::Lectuce), 13, &GS::LettuceUp, &GS::PriceLettuce},
        {static_cast<int>(F::Tomato), 9, &GS::TomatoUp, &GS::PriceTomato},
        {static_cast<int>(F::TuongCa), 10, &GS::ChetkupUp, &GS::PriceKetchup},
        {static_cast<int>(F::Sausage), 7, &GS::SausageUp, &GS::PriceSausage},
        {static_cast<int>(F::Chesse), 12, &GS::CheeseUp, &GS::PriceChesse},
        {static_cast<int>(F::Meat), 8, &GS::MeatUp, &GS::PriceMeat},
        {static_cast<int>(F::Bun1), 6, &GS::BurgerUp, &GS::PriceBurger},
        {static_cast<int>(F::Bun2), 5, &GS::HotdogUp, &GS::PriceHotdog},
        {static_cast<int>(F::Potato), 15, &GS::FriedUp, &GS::PricePotato},
        {static_cast<int>(F::Coke), 11, &GS::SodaUp, &GS::PriceSoda},
    }};
    for (const Sold& s : rows)
        if (s.kind == kind) return StationPrices::Row{s.productId, s.rank, s.price};
    return std::nullopt;
}

// Restaurants 2 to 7 share the product ids; their fields are restaurant 2's names behind the restaurant's prefix.
std::optional<StationPrices::Row> laterRestaurant(int restaurant, int kind) {
    const GS::Restaurant* r = GS::restaurant(restaurant);
    if (!r) return std::nullopt;
    using F = StationFunction;
    struct Later {
        F kind;
        int productId;
        std::size_t level;  // index into the restaurant's levels (GameSetting::levelKeys)
        std::size_t price;  // index into its prices (GameSetting::priceNames)
    };
    static constexpr std::array<Later, 10> rows{{
        {F::Burrito, 5, 0, 0},
        {F::Taco, 6, 1, 1},
        {F::Cheese, 7, 2, 2},
        {F::Meat, 8, 3, 3},
        {F::Soda, 13, 8, 8},
        {F::Guacaole, 10, 5, 4},
        {F::Chilli, 11, 6, 5},
        {F::Yorgurt, 12, 7, 6},
        {F::Salad, 9, 4, 7},
        {F::Nacho, 14, 10, 9},
    }};
    for (const Later& s : rows)
        if (static_cast<int>(s.kind) == kind) return StationPrices::Row{s.productId, r->levels[s.level], r->prices[s.price]};
    return std::nullopt;
}

std::string upgradeTable(int restaurant) {
    return restaurant == 1 ? "Upgrade" : "UpgradeRestaurant" + std::to_string(restaurant);
}

}  // namespace

std::optional<StationPrices::Row> StationPrices::row(int restaurant, int kind) {
    return restaurant == 1 ? restaurant1(kind) : laterRestaurant(restaurant, kind);
}

bool StationPrices::LoadPrice(int restaurant, int id, int rank, int& price) {
    if (restaurant < 1 || restaurant > 7) return false;
    const std::string sql = "select RankValue from " + upgradeTable(restaurant) + " where IdProduct=? and Rank=?";
    auto log = restaurant == 1 ? DatabaseFile::SourceLog::Quiet : DatabaseFile::SourceLog::Logged;
    return DatabaseFile::run(DatabaseFile::open(DatabaseFile::Access::Read, log), "LoadPrice", [&](SQLite::Database& db) {
        SQLite::Statement q(db, sql);
        q.bind(1, id);
        q.bind(2, rank);
        while (q.executeStep()) price = q.getColumn(0).getInt() * (GameConstan::doubleCoin ? 2 : 1);
    });
}

void StationPrices::readPrice(int restaurant, int kind, int& price) {
    std::optional<Row> r = row(restaurant, kind);
    if (!r) return;
    if (LoadPrice(restaurant, r->productId, *r->rank, price)) *r->price = price;
}
