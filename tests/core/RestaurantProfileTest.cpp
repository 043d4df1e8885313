// The restaurant profile table against the game's level bounds and its own columns.
#include <gtest/gtest.h>

#include <string>

#include "core/GameConstan.h"
#include "core/RestaurantProfile.h"

namespace {

using G = GameConstan;

// Compares the restaurant profile table with values worked out independently from GameConstan and
// from the restaurant number. The first test walks through the levels and checks that
// restaurantOf(), forLevel() and of() agree; the second checks the columns of each profile.
// Changing a level bound, a scene id or a code scheme in one place but not the other makes these
// tests fail.
TEST(RestaurantProfile, EveryLevelBelongsToTheRestaurantTheLevelBoundsName) {
    constexpr int bounds[] = {1,
                              G::levelRestaurant2,
                              G::levelRestaurant3,
                              G::levelRestaurant4,
                              G::levelRestaurant5,
                              G::levelRestaurant6,
                              G::levelRestaurant7,
                              G::levelRestaurant8};
    for (int level = 0; level <= 282; ++level) {
        int expected = 0;
        // Ranges are half open: restaurant r runs from bounds[r - 1] up to, but not including,
        // bounds[r]. Level 0 lies below the first bound, so it stays at 0 and must have no
        // profile.
        for (int r = 1; r <= 7; ++r)
            if (level >= bounds[r - 1] && level < bounds[r]) expected = r;
        EXPECT_EQ(RestaurantProfile::restaurantOf(level), expected) << "level " << level;
        const RestaurantProfile* p = RestaurantProfile::forLevel(level);
        EXPECT_EQ(p != nullptr, expected != 0) << "level " << level;
        if (p) {
            // Compares pointers, so both lookups must return the same table entry and not just
            // equal contents.
            EXPECT_EQ(p, RestaurantProfile::of(expected));
        }
    }
}

TEST(RestaurantProfile, ColumnsFollowTheRestaurantNumber) {
    constexpr int scenes[] = {G::id_scene_gameplay,   G::id_scene_gameplay_1, G::id_scene_gameplay_3,
                              G::id_scene_gameplay_4, G::id_scene_gameplay_5, G::id_scene_gameplay_6,
                              G::id_scene_gameplay_7};
    for (int r = 1; r <= 7; ++r) {
        SCOPED_TRACE(r);
        const RestaurantProfile& p = *RestaurantProfile::of(r);
        EXPECT_EQ(p.number, r);
        EXPECT_EQ(p.gameplayScene, scenes[r - 1]);
        EXPECT_EQ(p.day2Level, p.firstLevel + 1);
        // Restaurant 1 does not follow the naming and code pattern, so these columns are checked
        // from 2 on.
        if (r >= 2) {
            EXPECT_EQ(std::string(p.artFolder), std::string(p.baseFolder) + "/Up");
            // Restaurant 3, for example, has base 10000, drink code 10012 and side code 10013;
            // restaurant 7 has base 50000.
            EXPECT_EQ(p.codeBase, r == 2 ? 0 : 10000 * (r - 2));
            EXPECT_EQ(p.drinkCode, p.codeBase + 12);
            EXPECT_EQ(p.sideCode, p.codeBase + 13);
            EXPECT_EQ(p.upgradeTable, "UpgradeRestaurant" + std::to_string(r));
            EXPECT_EQ(p.tutorialDay1, "TutorialRes" + std::to_string(r) + "Day1");
        }
    }
    EXPECT_EQ(RestaurantProfile::of(0), nullptr);
    EXPECT_EQ(RestaurantProfile::of(8), nullptr);
}

}  // namespace
