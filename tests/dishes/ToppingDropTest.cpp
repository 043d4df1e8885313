// Topping drops of restaurants 2 to 7: the derived recipes against the written tables, and drops in the kitchens.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/GameSetting.h"
#include "core/RestaurantProfile.h"
#include "dishes/DishFixture.h"
#include "dishes/DropTarget.h"
#include "dishes/ToppingDropTarget.h"
#include "engine/Image.h"
#include "hud/TutorialRes2.h"
#include "hud/TutorialRes3.h"

namespace {

using GS = GameSetting;
using L = DropTarget::Line;
using D = ToppingDropTarget;

// One table row: the current set's dish state and the next state per topping (salad, guacamole, chilli,
// yogurt); 0 where the set holds the topping, -1 where the line takes no such topping at all.
struct Cells {
    int from;
    // In the row {2, {3, 100, 312, 407}} a plain burrito in state 2 becomes 3 with salad, 100 with
    // guacamole, 312 with chilli and 407 with yogurt.
    std::array<int, 4> next;
};
// The order must match the columns of Cells::next, because expectTable uses one index for both.
constexpr std::array<std::string_view, 4> kButtons{D::Salad, D::Guacamole, D::Chilli, D::Yogurt};

// Restaurants 3 to 7.
constexpr Cells kBurrito[] = {
    {2, {3, 100, 312, 407}}, {3, {0, 4, 12, 7}},    {100, {4, 0, 112, 107}}, {312, {12, 112, 0, 507}},
    {407, {7, 107, 507, 0}}, {4, {0, 0, 5, 13}},     {12, {0, 5, 0, 14}},     {7, {0, 13, 14, 0}},
    {112, {5, 0, 0, 212}},   {107, {13, 0, 212, 0}}, {507, {14, 212, 0, 0}},  {5, {0, 0, 0, 6}},
    {13, {0, 0, 6, 0}},      {14, {0, 6, 0, 0}},     {212, {6, 0, 0, 0}},     {6, {0, 0, 0, 0}},
};
// A plain taco is state 3, where a plain burrito is 2. Different orders meet in the same state:
// salad then guacamole goes 3, 4, 5, and guacamole then salad goes 3, 105, 5.
constexpr Cells kTaco[] = {
    {3, {4, 105, 108, 109}}, {4, {0, 5, 8, 9}},      {105, {5, 0, 208, 209}}, {108, {8, 208, 0, 308}},
    {109, {9, 209, 308, 0}}, {5, {0, 0, 6, 10}},     {8, {0, 6, 0, 11}},      {9, {0, 10, 11, 0}},
    {208, {6, 0, 0, 508}},   {209, {10, 0, 508, 0}}, {308, {11, 508, 0, 0}},  {6, {0, 0, 0, 7}},
    {10, {0, 0, 7, 0}},      {11, {0, 7, 0, 0}},     {508, {7, 0, 0, 0}},     {7, {0, 0, 0, 0}},
};
// Restaurant 2: no chilli on burritos, no guacamole on tacos.
constexpr Cells kBurrito2[] = {
    {2, {3, 100, -1, 407}}, {3, {0, 4, -1, 7}},    {100, {4, 0, -1, 107}}, {312, {12, 112, -1, 507}},
    {407, {7, 107, -1, 0}}, {4, {0, 0, -1, 13}},    {12, {0, 5, -1, 14}},   {7, {0, 13, -1, 0}},
    {112, {5, 0, -1, 212}}, {107, {13, 0, -1, 0}},  {507, {14, 212, -1, 0}}, {5, {0, 0, -1, 6}},
    {13, {0, 0, -1, 0}},    {14, {0, 6, -1, 0}},    {212, {6, 0, -1, 0}},   {6, {0, 0, -1, 0}},
};
// States with guacamole, such as 105, keep their rows although no cell here leads to them from 3.
// The recipe is checked for each source state, whether or not play can reach it.
constexpr Cells kTaco2[] = {
    {3, {4, -1, 108, 109}}, {4, {0, -1, 8, 9}},     {105, {5, -1, 208, 209}}, {108, {8, -1, 0, 308}},
    {109, {9, -1, 308, 0}}, {5, {0, -1, 6, 10}},    {8, {0, -1, 0, 11}},      {9, {0, -1, 11, 0}},
    {208, {6, -1, 0, 508}}, {209, {10, -1, 508, 0}}, {308, {11, -1, 0, 0}},   {6, {0, -1, 0, 7}},
    {10, {0, -1, 7, 0}},    {11, {0, -1, 0, 0}},    {508, {7, -1, 0, 0}},     {7, {0, -1, 0, 0}},
};

// The rows of the restaurant's recipe for this topping, line and source state.
std::vector<DropTarget::Row> rowsFor(int restaurant, std::string_view topping, L line, int from) {
    // All matches are collected instead of stopping at the first, so a duplicate row shows up as a
    // size of 2. The rows are copies, so callers may keep them.
    std::vector<DropTarget::Row> found;
    for (const DropTarget::Row& r : D::rows(restaurant))
        if (r.topping == topping && r.line == line && r.from == from) found.push_back(r);
    return found;
}

// Checks one line of a restaurant's recipe cell by cell. A positive cell needs exactly one row
// with that target state, and any other cell needs none. It can't see rows whose source state is
// not in the table; the row count in the calling test covers those.
void expectTable(int restaurant, L line, std::span<const Cells> table) {
    for (const Cells& c : table) {
        for (std::size_t t = 0; t < kButtons.size(); ++t) {
            SCOPED_TRACE(std::to_string(restaurant) + " " + std::string(kButtons[t]) + " on " + std::to_string(c.from));
            const auto found = rowsFor(restaurant, kButtons[t], line, c.from);
            // Both 0 and -1 end here: a topping already present and a topping the line never takes
            // look the same in the recipe, as no row at all.
            if (c.next[t] <= 0) {
                EXPECT_TRUE(found.empty());
                continue;
            }
            // Guards found[0] below. A failure leaves this helper only, so the caller goes on with
            // its next table.
            ASSERT_EQ(found.size(), 1u);
            EXPECT_EQ(found[0].to, c.next[t]);
            // Plain means no topping yet: state 2 on the burrito line, 3 on the taco line.
            const bool plain = c.from == (line == L::First ? 2 : 3);
            EXPECT_EQ(found[0].sound == DropTarget::Sound::Salad, plain && t == 0) << "salad on the plain dish only";
            // Only salad and guacamole on a plain taco carry this flag. Restaurant 2 has no
            // guacamole on tacos, so there it is salad alone.
            EXPECT_EQ(found[0].secondFood, line == L::Second && plain && t <= 1);
        }
    }
}

// The tables prove the written rows and the total rules out extra ones. Each topping applies to
// the 8 of 16 sets that lack it. Restaurants 3 to 7 take four toppings on two lines, 8 times 8 or
// 64 rows; restaurant 2 takes three on each line, 48 rows, plus the shell, 49.
TEST(ToppingRecipe, EveryCellOfTheWrittenTablesAndNoOtherRow) {
    for (int r = 2; r <= 7; ++r) {
        expectTable(r, L::First, r == 2 ? std::span<const Cells>(kBurrito2) : kBurrito);
        expectTable(r, L::Second, r == 2 ? std::span<const Cells>(kTaco2) : kTaco);
        // Eight rows per topping a line takes; restaurant 2 adds its taco shell.
        EXPECT_EQ(D::rows(r).size(), r == 2 ? 6u * 8 + 1 : 8u * 8) << r;
        const auto shell = rowsFor(r, D::TacoShell, L::Second, 2);
        // A missing shell row ends the test here, before the lookup below takes element 0.
        ASSERT_EQ(shell.size(), r == 2 ? 1u : 0u) << r;
    }
    // Held by value, because the vector it comes from is gone at the end of this statement.
    const DropTarget::Row shell = rowsFor(2, D::TacoShell, L::Second, 2)[0];
    EXPECT_EQ(shell.to, 3);
    EXPECT_EQ(shell.code, 7);
    EXPECT_EQ(shell.picture, "/taco_1");
    EXPECT_EQ(shell.sound, DropTarget::Sound::TapFood);
    // Restaurants outside 2 to 7 get an empty recipe, not an error.
    EXPECT_TRUE(D::rows(1).empty());
    EXPECT_TRUE(D::rows(8).empty());
}

// A kitchen of the parameter's restaurant with its plates' drop targets.
class ToppingDrop : public test::DishFixture, public testing::WithParamInterface<int> {
protected:
    ToppingDrop() { restaurant_ = GetParam(); }

    // Calls the drop target directly, without pointer movement, so a test checks what the drop
    // does and not how the drag gets there.
    void drop(std::string_view topping, const ServingHandler& plate) {
        plate.gameObject()->getComponent<DropTarget>()->Drop(topping);
    }
    // The plate's key must be in the map, as the result is dereferenced straight away.
    int burritoState(int slot) { return *manage().SetState_ListDish_Bugger.get("Bugger" + std::to_string(slot)); }
    int tacoState(int slot) { return *manage().SetState_ListDish_Hotdog.get("Hotdog" + std::to_string(slot)); }
    std::string burritoPicture(int slot) { return manage().Bugger[static_cast<std::size_t>(slot)]->sprite.path; }
    std::string tacoPicture(int slot) { return manage().Hotdog[static_cast<std::size_t>(slot)]->sprite.path; }
    // The level follows the folder name directly: restaurant 4 at level 2 gives "Restaurant4/Up2".
    std::string art(int level) {
        return std::string(RestaurantProfile::of(restaurant_)->artFolder) + std::to_string(level);
    }
    int offset() const { return RestaurantProfile::of(restaurant_)->codeBase; }
    // Burrito and taco levels are set apart, so tests can pick two different ones and notice a
    // picture taken from the wrong line.
    void levels(int burrito, int taco) {
        GS::restaurant(restaurant_)->level(GS::LevelField::BurritoUp) = burrito;
        GS::restaurant(restaurant_)->level(GS::LevelField::TacoUp) = taco;
    }
};

// Parameters are bound to a suite by its class name, so each group of restaurants needs its own
// subclass even when it adds nothing.
class AllFourToppings : public ToppingDrop {};

TEST_P(AllFourToppings, EveryOrderEndsAtTheFullDishWithTheRestaurantsCodeAndPicture) {
    levels(2, 3);
    std::array<std::string_view, 4> order = kButtons;
    // next_permutation returns false after the last order in sorted sequence, so the loop meets
    // all 24 orders only when it starts from the sorted one.
    std::sort(order.begin(), order.end());
    int orders = 0;
    do {
        // Each order starts again from the plain burrito and the plain taco; otherwise the full
        // dishes of the round before would refuse every topping.
        putBurger(1, 2, 1 + offset());
        putHotdog(0, 3, 7 + offset());
        for (std::string_view t : order) {
            drop(t, burgerPlate(1));
            drop(t, hotdogPlate(0));
        }
        // With salad, guacamole, chilli, yogurt the burrito goes 2, 3, 4, 5, 6 and the taco 3, 4,
        // 5, 6, 7. Other orders take other states but must end in the same ones.
        EXPECT_EQ(burritoState(1), 6);
        EXPECT_EQ(tacoState(0), 7);
        ++orders;
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(orders, 24);
    // The states are checked after each order, the codes and pictures once, for the dishes the
    // last order left.
    EXPECT_EQ(burgerPlate(1).idFood, 5 + offset());
    EXPECT_EQ(hotdogPlate(0).idFood, 11 + offset());
    EXPECT_EQ(burritoPicture(1), art(2) + "/burrito_5");
    EXPECT_EQ(tacoPicture(0), art(3) + "/taco_5");
    EXPECT_EQ(burritoState(0), 0) << "other plates stay";
}

// The end is exclusive, so 3 to 7. Restaurant 2 is left out because neither of its lines takes all
// four toppings.
INSTANTIATE_TEST_SUITE_P(Restaurants3To7, AllFourToppings, testing::Range(3, 8));

class Restaurant4Drop : public ToppingDrop {};

TEST_P(Restaurant4Drop, SaladOnTheSecondBurritoPlateAndNothingOnBaseStages) {
    levels(2, 1);
    putBurger(1, 2, 20001);
    drop("btnSalad", burgerPlate(1));  // "btnDish3"
    EXPECT_EQ(burritoState(1), 3);
    EXPECT_EQ(burgerPlate(1).idFood, 20002);
    EXPECT_EQ(burritoPicture(1), "Restaurant4/Up2/burrito_2");

    // The taco plate is still empty, in state 0, so the drop must leave it so.
    drop("btnChilli", hotdogPlate(0));
    EXPECT_EQ(tacoState(0), 0);
    putHotdog(0, 3, 20007);
    drop("btnChilli", hotdogPlate(0));
    EXPECT_EQ(tacoState(0), 108);
    EXPECT_EQ(hotdogPlate(0).idFood, 20112);
    drop("btnSalad", hotdogPlate(0));
    EXPECT_EQ(hotdogPlate(0).idFood, 20012) << "the salad and chilli taco holds the drink code";

    // Cheese laid on the plate, the taco shell, an empty base: no topping set, nothing changes.
    for (auto [line, state] : {std::pair{L::First, 999999}, {L::Second, 2}, {L::First, 1}, {L::Second, 1}}) {
        const bool first = line == L::First;
        // These are the two plates not used above, so the dishes already built on burrito plate 1
        // and taco plate 0 stay as they are.
        if (first) putBurger(0, state, 0); else putHotdog(1, state, 0);
        for (std::string_view t : kButtons) drop(t, first ? burgerPlate(0) : hotdogPlate(1));
        EXPECT_EQ(first ? burritoState(0) : tacoState(1), state);
        EXPECT_EQ((first ? burgerPlate(0) : hotdogPlate(1)).idFood, 0);
    }
    // The shell has a recipe row only in restaurant 2 and tomato has none here, so both leave the
    // dish at state 3.
    for (const char* other : {"btnTaco", "btnTomato"}) {
        drop(other, burgerPlate(1));
        EXPECT_EQ(burritoState(1), 3) << other;
    }
}

INSTANTIATE_TEST_SUITE_P(Restaurant4, Restaurant4Drop, testing::Values(4));

class KitchenTutorialDrop : public ToppingDrop {};

TEST_P(KitchenTutorialDrop, SaladOnAnyBurritoPlateMovesTheTutorialToStepSeven) {
    auto* lesson = manage().gameObject()->createChild("Lesson")->addComponent<TutorialRes3>();
    // The drop reaches the tutorial through this static pointer, so the test points it at its own
    // lesson.
    TutorialRes3::instance = lesson;
    TutorialRes3::isTutorial = true;
    TutorialRes3::CurrentStep = 6;
    drop("btnSalad", hotdogPlate(0));
    drop("btnGuacaole", burgerPlate(0));
    EXPECT_EQ(TutorialRes3::CurrentStep, 6) << "taco plates and other toppings leave the tutorial";
    drop("btnSalad", burgerPlate(0));  // an empty plate: no dish changes, the step does
    EXPECT_EQ(TutorialRes3::CurrentStep, 7);
    EXPECT_EQ(burritoState(0), 0);
}

INSTANTIATE_TEST_SUITE_P(Restaurant3, KitchenTutorialDrop, testing::Values(3));

class Restaurant2Drop : public ToppingDrop {};

TEST_P(Restaurant2Drop, BurritosTakeSaladGuacamoleAndYogurtAndTacosSaladChilliAndYogurt) {
    levels(1, 2);
    struct Step {
        std::string_view topping;
        // The state and code expected after this drop. The steps of a case build on one another.
        int state, code;
        // An empty picture means that it is not checked for this step.
        std::string picture;
    };
    struct Case {
        bool burrito;
        std::vector<Step> steps;
    };
    // The first case goes from state 2 to 100, 107 and 13. A step that repeats the state and code
    // before it is a refused drop: chilli on a burrito, guacamole on a taco, or a second shell.
    const Case cases[] = {
        {true, {{D::Guacamole, 100, 100, "/burrito_10"}, {D::Yogurt, 107, 106, "/burrito_12"},
                {D::Salad, 13, 17, "/burrito_9"}}},
        {true, {{D::Salad, 3, 2, "/burrito_2"}, {D::Chilli, 3, 2, "/burrito_2"}}},
        {false, {{D::Chilli, 108, 112, "/taco_11"}, {D::Yogurt, 308, 312, "/taco_15"}, {D::Salad, 11, 15, "/taco_8"}}},
        {false, {{D::Salad, 4, 8, "/taco_2"}, {D::Chilli, 8, 345, "/taco_7"}, {D::Guacamole, 8, 345, "/taco_7"}}},
        {false, {{D::TacoShell, 3, 7, ""}, {D::Salad, 4, 8, "/taco_2"}, {D::TacoShell, 4, 8, "/taco_2"}}},
    };
    for (const Case& c : cases) {
        if (c.burrito) putBurger(0, 2, 1); else putHotdog(0, 3, 7);
        ServingHandler& plate = c.burrito ? burgerPlate(0) : hotdogPlate(0);
        for (const Step& s : c.steps) {
            SCOPED_TRACE(std::string(s.topping) + " to " + std::to_string(s.state));
            drop(s.topping, plate);
            EXPECT_EQ(c.burrito ? burritoState(0) : tacoState(0), s.state);
            EXPECT_EQ(plate.idFood, s.code);
            if (!s.picture.empty()) {
                EXPECT_EQ(c.burrito ? burritoPicture(0) : tacoPicture(0), art(c.burrito ? 1 : 2) + s.picture);
            }
        }
    }
}

TEST_P(Restaurant2Drop, TheShellGoesOnlyOntoCookedMeatAndSaladOnAPlainTacoWaitsForASecondMain) {
    levels(1, 3);
    // State 2 on a taco plate is meat without a shell. The shell turns it into state 3 and
    // replaces its code with 7.
    putHotdog(1, 2, 1997);
    drop("btnSalad", hotdogPlate(1));
    EXPECT_EQ(tacoState(1), 2) << "meat without a shell takes no topping";
    drop("btnTaco", hotdogPlate(1));
    EXPECT_EQ(tacoState(1), 3);
    EXPECT_EQ(hotdogPlate(1).idFood, 7);
    EXPECT_EQ(tacoPicture(1), "Restaurant2/Up3/taco_1");

    // State 2 means a plain burrito on this line, so the shell must look at the line as well as
    // the number. The taco plate beside it is in state 1, which takes no shell either.
    putBurger(0, 2, 1);
    putHotdog(0, 1, 0);
    drop("btnTaco", burgerPlate(0));
    drop("btnTaco", hotdogPlate(0));
    EXPECT_EQ(burritoState(0), 2);
    EXPECT_EQ(tacoState(0), 1);

    // With no second main in the level, the salad row, which is flagged secondFood, is refused on
    // a plain taco. The yogurt row has no such flag and takes the same taco from 3 to 109.
    GS::FoodID2 = 0;
    drop("btnSalad", hotdogPlate(1));
    EXPECT_EQ(tacoState(1), 3);
    drop("btnYogurt", hotdogPlate(1));
    EXPECT_EQ(tacoState(1), 109) << "only salad waits";
}

TEST_P(Restaurant2Drop, SaladOnABurritoPlateAndTheShellOnMeatMoveTheTutorial) {
    auto* lesson = manage().gameObject()->createChild("Lesson")->addComponent<TutorialRes2>();
    TutorialRes2::instance = lesson;
    TutorialRes2::isTutorial = true;
    struct Case {
        int stepBefore;
        std::string_view topping;
        bool burrito;
        int tacoState;  // the taco plate's state before the drop
        int stepAfter;
    };
    // Salad on a burrito plate sets step 9 outright, whether it was 8, 3 or 9 before. The shell
    // moves the tutorial only from step 14, to 16, and only when it really lands on meat: at step
    // 13 it is put on and the step stays.
    const Case cases[] = {
        {8, D::Salad, true, 0, 9},  // an empty burrito plate: the step moves anyway
        {3, D::Salad, true, 0, 9},
        {9, D::Salad, true, 0, 9},
        {8, D::Salad, false, 3, 8},
        {14, D::TacoShell, false, 2, 16},
        {14, D::TacoShell, false, 1, 14},  // no shell put on: no move
        {13, D::TacoShell, false, 2, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.topping) + " at step " + std::to_string(c.stepBefore));
        TutorialRes2::CurrentStep = c.stepBefore;
        // Taco plate 0 is set anew for each case, since an earlier shell would have left it in
        // state 3.
        putHotdog(0, c.tacoState, 0);
        drop(c.topping, c.burrito ? burgerPlate(0) : hotdogPlate(0));
        EXPECT_EQ(TutorialRes2::CurrentStep, c.stepAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(Restaurant2, Restaurant2Drop, testing::Values(2));

}  // namespace
