// The restaurant-1 kitchen of the real gameplay scene, played through the pointer: what a level shows, a burger
// cooked and put on its bun, a drink that fills, a burnt patty binned.
#include <gtest/gtest.h>

#include <string>

#include "core/GameSetting.h"
#include "dishes/DragOderFood.h"
#include "dishes/FoodCode.h"
#include "level/LevelFixture.h"
#include "stations/DragButton.h"

namespace {

using GS = GameSetting;

// Plays the real gameplay scene through pointer taps and drags, then checks the manager's state
// registries, the food codes on stations and what is visible. A test sets its level values first,
// calls play to get past the goal popup and stop arrivals, and then moves time on with step. The
// cook times are fixed at 7 seconds, so the steps of 7.1 and 14.1 land just past a cooked and a
// burnt patty.
class Restaurant1KitchenTest : public test::LevelFixture {
protected:
    // Ends in a slash, so the helpers can append a path below the level directly.
    static constexpr const char* kRoot = "Canvas/GameController/";

    Restaurant1KitchenTest() {
        // The steps in these tests are worked out from 7 seconds. Change this and they must change
        // with it.
        GS::TimeMeat = GS::TimeSausage = GS::TimeSoda = 7;
        GS::MeatUp = GS::BurgerUp = GS::SodaUp = GS::MachineUp = 1;
    }
    // Starts the level and waits for the goal popup to go.
    void play() {
        startLevel(1);
        step(5.5);
        // From here no new customers should arrive to disturb the plates while a test cooks.
        stopArrivals();
    }
    bool tapOn(const std::string& path) { return tap(kRoot + path); }
    // Relies on find passing over hidden objects, so a station that exists but is not shown counts
    // as not showing.
    bool showing(const std::string& path) { return find(kRoot + path) != nullptr; }
    // Gives -1 for a key that was never written, which keeps it apart from 0, the state of a slot
    // that has been emptied.
    int entry(const StateRegistry& r, const char* key) { return r.get(key).value_or(-1); }
    // The food code on a station's serving handler, or -1 while the station has none.
    static int codeOn(const eng::Ref<eng::GameObject>& station) {
        auto* h = station ? station->getComponent<DragOderFood>() : nullptr;
        return h ? h->idFood : -1;
    }
};

TEST_F(Restaurant1KitchenTest, TheLevelShowsTheStationsOfItsFoodTiers) {
    struct Case {
        int food1, food2, food3;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{1, 1, 0}, Case{3, 2, 1}}) {
        SCOPED_TRACE(testing::Message() << c.food1 << c.food2 << c.food3);
        // Set before the level starts, since the stations are chosen then. The sauce is compared
        // with exactly 2, and the fryer and potato with exactly 1.
        GS::FoodID1 = c.food1, GS::FoodID2 = c.food2, GS::FoodID3 = c.food3;
        startLevel(1);
        EXPECT_TRUE(showing("Supplies/Item1"));  // patties
        EXPECT_TRUE(showing("Supplies/Item3"));  // burger buns
        EXPECT_TRUE(showing("Drinks/Coke1/Coke/Clock"));
        EXPECT_EQ(showing("Supplies/btnTomato"), c.food1 >= 1);
        EXPECT_EQ(showing("Supplies/btnLectuce"), c.food1 >= 2);
        EXPECT_EQ(showing("Supplies/btnChesse"), c.food1 >= 3);
        EXPECT_EQ(showing("Supplies/Item2"), c.food2 >= 1);  // sausages
        EXPECT_EQ(showing("Supplies/Item4"), c.food2 >= 1);  // hot-dog buns
        EXPECT_EQ(showing("Supplies/btnTuongca"), c.food2 == 2);
        EXPECT_EQ(showing("Sides/Machine"), c.food3 == 1);
        EXPECT_EQ(showing("Supplies/btnPotato"), c.food3 == 1);
    }
}

TEST_F(Restaurant1KitchenTest, ABunAndAPattyMakeABurgerWhenTheCookedPanIsTapped) {
    play();
    ASSERT_TRUE(tapOn("Supplies/Item3"));
    // A plate's state is 1 with just the base on it and becomes 2 once the patty is added.
    EXPECT_EQ(entry(manage().SetState_ListDish_Bugger, "Bugger0"), 1);
    ASSERT_TRUE(tapOn("Supplies/Item1"));
    EXPECT_EQ(entry(manage().SetState_Round_Pan, "Meat0"), 1);
    ASSERT_TRUE(showing("Pans/btnPan1/Clock"));

    // Tapping the pan while the patty cooks does nothing.
    ASSERT_TRUE(tapOn("Pans/btnPan1"));
    EXPECT_EQ(entry(manage().SetState_ListDish_Bugger, "Bugger0"), 1);
    step(7.1);
    // This tap lands on the patty picture inside the pan and must still reach the pan's button.
    ASSERT_TRUE(tapOn("Pans/btnPan1/Meat"));
    EXPECT_EQ(entry(manage().SetState_ListDish_Bugger, "Bugger0"), 2);
    EXPECT_EQ(codeOn(manage().ListDish_Bugger[0]), 1);
    // The pan is free again, so the next patty can use it.
    EXPECT_EQ(entry(manage().SetState_Round_Pan, "Meat0"), 0);
    EXPECT_FALSE(showing("Pans/btnPan1/Meat"));
    EXPECT_FALSE(showing("Pans/btnPan1/Clock"));
}

TEST_F(Restaurant1KitchenTest, ATomatoDraggedOntoThePlainBurgerTopsItAndSpringsBack) {
    // Tier 1 is the lowest that shows the tomato, and it must be set before play starts the level.
    GS::FoodID1 = 1;
    play();
    ASSERT_TRUE(tapOn("Supplies/Item3"));
    ASSERT_TRUE(tapOn("Supplies/Item1"));
    step(7.1);
    ASSERT_TRUE(tapOn("Pans/btnPan1"));
    eng::GameObject* tomato = find(std::string(kRoot) + "Supplies/btnTomato");
    ASSERT_NE(tomato, nullptr);
    // Taken before the drag, as the place the topping has to return to after the drop.
    const eng::Vec3 home = tomato->transform().position();
    ASSERT_TRUE(drag(std::string(kRoot) + "Supplies/btnTomato", std::string(kRoot) + "Plates/btnDish1"));
    EXPECT_EQ(codeOn(manage().ListDish_Bugger[0]), FoodCode::BurgerT);
    EXPECT_EQ(tomato->transform().position(), home);
}

TEST_F(Restaurant1KitchenTest, TheFirstGlassFillsAndABurntPattyGoesToTheBin) {
    // With this goal a burnt patty costs coins without ending the level, so the checks after the
    // tap still see a running game.
    GS::isFinish = 1;
    play();
    // play has already used 5.5 seconds, so this brings the total to 7.1.
    step(1.6);  // the first glass fills 7 s after the level start
    EXPECT_EQ(codeOn(manage().Soda), 8);
    EXPECT_FALSE(showing("Drinks/Coke1/Coke/Clock"));
    ASSERT_TRUE(tapOn("Supplies/Item1"));
    // Twice the cook time and a little more: the patty is done at 7 seconds and, left in the pan,
    // burnt by 14.
    step(14.1);
    ASSERT_TRUE(DragButton::isBurnt);
    // Set right before the tap so that the penalty of 3 shows alone: 5 becomes 2.
    GS::Current_Coins = 5;
    ASSERT_TRUE(tapOn("Pans/btnPan1"));
    EXPECT_EQ(GS::Current_Coins, 2);
    EXPECT_TRUE(DragButton::ItemsRecycleBin);
    EXPECT_FALSE(DragButton::isBurnt);
    EXPECT_EQ(entry(manage().SetState_Round_Pan, "Meat0"), 0);
}

}  // namespace
