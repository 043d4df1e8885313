// Restaurant 1's topping drops: every burger topping set and the ketchup hot dog, by real drags onto the plates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameSetting.h"
#include "dishes/DishFixture.h"
#include "dishes/DropFood.h"
#include "engine/Image.h"

namespace {

using GS = GameSetting;

// Topping names are handed straight to the plate's DropFood, and the outcome is read from three
// places that must agree: the state entry in the level manager, the plate's dish code and the path
// of the burger picture. Toppings go on one at a time, so each drop starts from the state the last
// one left. Every case first resets its plate, which lets one plate serve a whole table.
class DropFoodTest : public test::DishFixture {
protected:
    // A topping button of that name released over the plate.
    void drop(const std::string& topping, const ServingHandler& plate) {
        plate.gameObject()->getComponent<DropFood>()->Drop(topping);
    }
    std::string picture(int slot) { return manage().Bugger[static_cast<std::size_t>(slot)]->sprite.path; }
};

TEST_F(DropFoodTest, EveryBurgerToppingSetFromThePlainBurger) {
    struct Case {
        std::vector<std::string> toppings;
        int state, code;
        std::string picture;
    };
    // Order must not matter: tomato then cheese goes 2, 3, 5, while cheese then tomato goes 2, 23,
    // 5. In these rows the code is the state minus one.
    const Case cases[] = {
        {{"btnTomato"}, 3, 2, "/burger3"},
        {{"btnTomato", "btnLectuce"}, 4, 3, "/burger4"},
        {{"btnLectuce", "btnTomato"}, 4, 3, "/burger4"},
        {{"btnTomato", "btnChesse"}, 5, 4, "/burger5"},
        {{"btnChesse", "btnTomato"}, 5, 4, "/burger5"},
        {{"btnTomato", "btnLectuce", "btnChesse"}, 6, 5, "/burger6"},
        {{"btnChesse", "btnLectuce", "btnTomato"}, 6, 5, "/burger6"},
        {{"btnLectuce", "btnTomato", "btnChesse"}, 6, 5, "/burger6"},
        {{"btnChesse"}, 23, 22, "/burger7"},
        {{"btnLectuce"}, 24, 23, "/burger8"},
        {{"btnLectuce", "btnChesse"}, 25, 24, "/burger9"},
        {{"btnChesse", "btnLectuce"}, 25, 24, "/burger9"},
        // A topping the burger has, ketchup and the other restaurants' names change nothing.
        {{"btnTomato", "btnTomato"}, 3, 2, "/burger3"},
        {{"btnLectuce", "btnLectuce"}, 24, 23, "/burger8"},
        {{"btnTuongca"}, 2, 1, ""},
        {{"btnSalad"}, 2, 1, ""},
    };
    // The burger's upgrade level picks the picture folder, hence the "Upgrade/Up2" prefix expected
    // below.
    GS::BurgerUp = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toppings.size() > 1 ? c.toppings[0] + " + " + c.toppings[1] : c.toppings[0]);
        putBurger(1, 2, 1);
        // Clearing the picture shows whether a drop set it; rows that change nothing expect the
        // path to stay empty, not to keep the previous row's.
        manage().Bugger[1]->sprite = {};
        for (const std::string& t : c.toppings) drop(t, burgerPlate(1));
        EXPECT_EQ(manage().SetState_ListDish_Bugger.get("Bugger1"), c.state);
        EXPECT_EQ(burgerPlate(1).idFood, c.code);
        EXPECT_EQ(picture(1), c.picture.empty() ? "" : "Upgrade/Up2" + c.picture);
        EXPECT_EQ(manage().SetState_ListDish_Bugger.get("Bugger0"), 0) << "other plates stay";
    }
}

TEST_F(DropFoodTest, KetchupOnlyOnAPlainHotDogAndNothingOnBunsOrEmptyPlates) {
    putHotdog(0, 2, 6);
    drop("btnTomato", hotdogPlate(0));
    EXPECT_EQ(hotdogPlate(0).idFood, 6);
    // The first ketchup turns code 6 into 7 and the second must leave it there.
    drop("btnTuongca", hotdogPlate(0));
    drop("btnTuongca", hotdogPlate(0));
    EXPECT_EQ(hotdogPlate(0).idFood, 7);
    EXPECT_EQ(manage().SetState_ListDish_Hotdog.get("Hotdog0"), 3);

    // State 0 is the empty plate and 1 the bare bun; neither has a patty, so state and code must
    // both survive all three toppings.
    for (int state : {0, 1}) {
        putBurger(0, state, 0);
        for (const char* t : {"btnTomato", "btnLectuce", "btnChesse"}) drop(t, burgerPlate(0));
        EXPECT_EQ(manage().SetState_ListDish_Bugger.get("Bugger0"), state);
        EXPECT_EQ(burgerPlate(0).idFood, 0);
    }
}

}  // namespace
