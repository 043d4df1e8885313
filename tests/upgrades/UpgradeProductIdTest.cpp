// The tiles carry the product ids under which the kitchens read the sale prices of the same items.
#include <gtest/gtest.h>

#include <optional>

#include "stations/StationPrices.h"
#include "upgrades/UpgradeProducts.h"

namespace {

// Links two tables through the level field they share, then compares the product ids found on both
// sides.
TEST(UpgradeProductIdTest, EveryPricedStationKindHasTheTileOfItsLevelFieldWithItsProductId) {
    for (int restaurant = 1; restaurant <= 7; ++restaurant) {
        SCOPED_TRACE(restaurant);
        int priced = 0;
        // Probes kind numbers 0 to 63; a kind without a price gives an empty optional and is
        // skipped.
        for (int kind = 0; kind < 64; ++kind) {
            const std::optional<StationPrices::Row> row = StationPrices::row(restaurant, kind);
            if (!row) continue;
            ++priced;
            const UpgradeProduct* tile = nullptr;
            // The addresses of the level fields are compared, not their values, since many
            // products can stand at the same level.
            for (const UpgradeProduct& p : UpgradeProducts::of(restaurant))
                if (p.level == row->rank) tile = &p;
            ASSERT_NE(tile, nullptr) << "no tile upgrades the level of station kind " << kind;
            EXPECT_EQ(tile->idProduct, row->productId) << tile->name;
        }
        // The count keeps the test from passing when the price table returns no rows at all.
        EXPECT_EQ(priced, 10) << "every sold item of the kitchen";
    }
}

TEST(UpgradeProductIdTest, TheTilesOfAScreenCarryDifferentIds) {
    for (int restaurant = 1; restaurant <= 7; ++restaurant) {
        // Seventeen slots let ids 1 to 16 index directly, leaving slot 0 unused.
        bool seen[17] = {};
        for (const UpgradeProduct& p : UpgradeProducts::of(restaurant)) {
            // This has to be an ASSERT: it stops the test before an id out of range is used as an
            // index below.
            ASSERT_TRUE(p.idProduct >= 1 && p.idProduct <= 16) << p.name;
            EXPECT_FALSE(seen[p.idProduct]) << restaurant << " " << p.name;
            seen[p.idProduct] = true;
        }
    }
}

}  // namespace
