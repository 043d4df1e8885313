// Plate slot locks: the icons over owned plates go on the first frame, the rest stay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameSetting.h"
#include "level/LevelFixture.h"
#include "support/Harness.h"
#include "upgrades/ItemLockDish4.h"

namespace {

using S = GameSetting;

class PlateLocksTest : public test::Harness {
protected:
    ~PlateLocksTest() override { S::FoodID2 = 0, S::Dish_Bugger_Num = 0, S::Dish_Hotdog_Num = 0; }
};

std::string shownPattern(const std::vector<eng::Ref<eng::GameObject>>& icons) {
    std::string out;
    for (const auto& icon : icons) out += icon->activeSelf() ? '1' : '0';
    return out;
}

TEST_F(PlateLocksTest, HidesTheLocksOfOwnedPlates) {
    struct Case {
        int foodId2, burritoPlates, tacoPlates;
        const char* burritoLocks;  // shown after the first frame
        const char* tacoLocks;
    };
    const Case cases[] = {
        {1, 1, 1, "11", "011"},  // the first burrito plate has no lock
        {1, 2, 2, "01", "001"},
        {1, 3, 3, "00", "000"},
        {0, 3, 3, "00", "111"},  // no tacos in the level: their locks stay as the scene has them
        {1, 9, 9, "00", "000"},  // counts beyond the icons
        {1, 0, 0, "11", "111"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.burritoPlates) + "/" + std::to_string(c.tacoPlates));
        S::FoodID2 = c.foodId2;
        S::Dish_Bugger_Num = c.burritoPlates;
        S::Dish_Hotdog_Num = c.tacoPlates;
        eng::GameObject* plates = make("Plates");
        auto* locks = plates->addComponent<ItemLockDish4>();
        for (int i = 0; i < 2; ++i) locks->itemLockBurrito.push_back(plates->createChild("LockBurrito"));
        for (int i = 0; i < 3; ++i) locks->itemLockTaco.push_back(plates->createChild("LockTaco"));
        frames(1);
        EXPECT_EQ(shownPattern(locks->itemLockBurrito), c.burritoLocks);
        EXPECT_EQ(shownPattern(locks->itemLockTaco), c.tacoLocks);
        engine().destroy(plates);
    }
}

}  // namespace

namespace {

class KitchenPlateLocksTest : public test::LevelFixture {};

// The icons sit inside "Plates", among the ten children the loading overlay hides, over the plates they lock.
TEST_F(KitchenPlateLocksTest, LaterKitchensLockThePlatesNotBoughtAndRestaurant1HasNoLocks) {
    for (int restaurant : {1, 2, 5}) {
        SCOPED_TRACE(restaurant);
        resetLevelState();
        S::Dish_Bugger_Num = 2;
        S::Dish_Hotdog_Num = 1;
        startLevel(restaurant);
        frames(1);
        const std::string row = "Canvas/GameController/Plates/PlateLocks";
        if (restaurant == 1) {
            EXPECT_EQ(findAny(row), nullptr);
            continue;
        }
        std::string pattern;
        for (const char* lock : {"LockDish3", "LockDish5", "LockDish2", "LockDish4", "LockDish6"})
            pattern += findAny(row + "/" + lock)->activeSelf() ? '1' : '0';
        EXPECT_EQ(pattern, "01011");
        const eng::Vec3 over = findAny(row + "/LockDish5")->transform().position();
        EXPECT_EQ(over.x, findAny("Canvas/GameController/Plates/btnDish5")->transform().position().x);
    }
}

}  // namespace
