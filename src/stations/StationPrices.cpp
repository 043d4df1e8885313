// Sale-price rows of every restaurant's stations and the read of one price from the upgrade table.
#include "stations/StationPrices.h"

#include <array>
#include <string>

#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "core/LevelQueries.h"
#include "level/GameManage.h"
#include "stations/BurgerFunction.h"
#include "stations/StationFunction.h"

using GS = GameSetting;

namespace {

// `rank` and `price` point at the live GameSetting fields, so a table built once still sees later
// upgrades, and writing through `price` changes the setting itself.
struct Sold {
    int kind;
    int productId;
    int* rank;
    int* price;
};

std::optional<StationPrices::Row> restaurant1(int kind) {
    using F = BurgerFunction;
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
    // A kind without a row gives nothing, which readPrice takes as a station that has no price to
    // read.
    for (const Sold& s : rows)
        if (s.kind == kind) return StationPrices::Row{s.productId, s.rank, s.price};
    return std::nullopt;
}

// Restaurants 2 to 7 share the product ids; their fields are restaurant 2's names behind the restaurant's prefix.
std::optional<StationPrices::Row> laterRestaurant(int restaurant, int kind) {
    const GS::Restaurant* r = GS::restaurant(restaurant);
    if (!r) return std::nullopt;
    using F = StationFunction;
    using L = GS::LevelField;
    using P = GS::PriceField;
    // These rows hold field selectors instead of addresses, because the address depends on the
    // restaurant: the same Burrito row leads to restaurant 2's fields or restaurant 5's, according
    // to the record `r`.
    struct Later {
        F kind;
        int productId;
        L level;
        P price;
    };
    static constexpr std::array<Later, 10> rows{{
        {F::Burrito, 5, L::BurritoUp, P::PriceBurrito},
        {F::Taco, 6, L::TacoUp, P::PriceTaco},
        {F::Cheese, 7, L::Cheese2Up, P::PriceCheese},
        {F::Meat, 8, L::Meat2Up, P::PriceMeat2},
        {F::Soda, 13, L::Soda2Up, P::PriceSoda2},
        {F::Guacaole, 10, L::GuacaoleUp, P::PriceGuacaole},
        {F::Chilli, 11, L::ChilliUp, P::PriceChilli},
        {F::Yorgurt, 12, L::YorgurtUp, P::PriceYorgurt},
        {F::Salad, 9, L::SaladUp, P::PriceSalad},
        {F::Nacho, 14, L::NachoUp, P::PriceNacho},
    }};
    // The pointers handed out aim into that restaurant's own record, so they serve for reading the
    // rank and for storing the price.
    for (const Later& s : rows)
        if (static_cast<int>(s.kind) == kind) return StationPrices::Row{s.productId, &r->level(s.level), &r->price(s.price)};
    return std::nullopt;
}

// Restaurants 2 to 7's stations say which database file they read: once per level start, the first read of
// the level's stations, over the shared connection.
DatabaseFile::SourceLog sourceLog(int restaurant) {
    // Remembers the level controller whose first read was logged. A new level brings another
    // controller, the comparison fails, and one more read is logged.
    static eng::Ref<GameManage> loggedFor;
    if (restaurant < 2) return DatabaseFile::SourceLog::Quiet;
    GameManage* level = GameManage::current();
    // With no current controller there is nothing to compare, so such a read is logged each time.
    if (level && loggedFor == level) return DatabaseFile::SourceLog::Quiet;
    loggedFor = level;
    return DatabaseFile::SourceLog::Logged;
}

}  // namespace

std::optional<StationPrices::Row> StationPrices::row(int restaurant, int kind) {
    // Every number but 1 goes to the later table, which gives nothing when no settings record
    // exists for it.
    return restaurant == 1 ? restaurant1(kind) : laterRestaurant(restaurant, kind);
}

bool StationPrices::LoadPrice(int restaurant, int id, int rank, int& price) {
    // Success is reported apart from the row: a database that was read but holds no such product
    // and rank returns true with `price` untouched. A RankValue of 12 becomes 24 while doubleCoin
    // is on.
    bool read = false;
    const DatabaseFile::SourceLog log = sourceLog(restaurant);
    if (std::optional<UpgradeRow> row = LevelQueries::shared().upgradeRow(restaurant, id, rank, &read, log))
        price = row->RankValue * (GameConstan::doubleCoin ? 2 : 1);
    return read;
}

void StationPrices::readPrice(int restaurant, int kind, int& price) {
    std::optional<Row> r = row(restaurant, kind);
    // Kinds without a price leave before the database is queried.
    if (!r) return;
    // The rank is read through its pointer at this moment, so each activation prices the station
    // at its current upgrade level.
    if (LoadPrice(restaurant, r->productId, *r->rank, price)) *r->price = price;
}
