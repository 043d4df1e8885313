// The kitchens of restaurants 2 to 7 in the real gameplay scene, played through the pointer: each flow's
// burrito stages, burn windows, taco line, drinks, nachos, bin, food tiers and tutorial moves.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "core/LevelQueries.h"
#include "core/RestaurantProfile.h"
#include "dishes/ServingHandler.h"
#include "hud/GameLost.h"
#include "hud/TutorialRes2.h"
#include "hud/TutorialRes3.h"
#include "hud/TutorialRes5.h"
#include "level/LevelFixture.h"
#include "stations/BurritoClock.h"
#include "stations/BurritoStation.h"
#include "stations/DragButton1.h"
#include "stations/DragButton3.h"
#include "stations/DragButton4.h"
#include "stations/DragButton5.h"
#include "stations/DragButton6.h"
#include "stations/DragButton7.h"
#include "stations/StationRules.h"
#include "platform/Log.h"

namespace {

using GS = GameSetting;
using L = GS::LevelField;
using T = GS::TimeField;

// Ends in a slash, so tapOn() and showing() can simply put it in front of a path. drag() and
// find() take the full path, and their callers add this prefix themselves.
constexpr const char* kRoot = "Canvas/GameController/";
const std::vector<int> kRestaurants{2, 3, 4, 5, 6, 7};

// Shared ground for the tests: the constructor fixes upgrades, cook times and food tiers, play()
// starts a level, and the small readers turn the kitchen's registries, food codes and pictures
// into plain values. Most tests start several levels in one fixture, so static state a loop
// iteration changes carries into the next one unless the test puts it back.
class BurritoKitchenTest : public test::LevelFixture {
protected:
    BurritoKitchenTest() {
        for (int r : kRestaurants) {
            const GS::Restaurant& f = *GS::restaurant(r);
            // levels holds pointers, so this writes through to the restaurant's own upgrade ranks.
            // All of them start at 1, which tests rely on for things like the single nacho output.
            for (std::size_t i = 0; i < f.levels.size(); ++i) *f.levels[i] = 1;
            // These are whole seconds, and the expected waits in the tests follow from them. A
            // test that needs another value overwrites it before calling play().
            f.time(T::TimeBurrito) = 7;
            f.time(T::TimeTaco) = 7;
            f.time(T::TimeMachineNacho) = 5;
        }
        // With tiers 4, 1 and 1 every station the tier test looks for is on show, so the other
        // tests can use any of them without setting tiers.
        GS::FoodID1 = 4, GS::FoodID2 = 1, GS::FoodID3 = 1;
    }
    ~BurritoKitchenTest() override {
        // The burn and bin flags belong to a restaurant, not to a scene, so they would stay raised
        // for the next test. The tutorial switches below are static for the same reason.
        for (int r : kRestaurants) StationRules::clear(r);
        TutorialRes2::isTutorial = TutorialRes3::isTutorial = TutorialRes5::isTutorial = false;
    }

    // Starts a level of the restaurant past its tutorials and waits for the goal popup to go.
    void play(int r, bool waitForPopup = true) {
        GS::Num_Levels = RestaurantProfile::of(r)->firstLevel + 5;
        startLevel(r);
        // Tests that go straight to the pointer need this wait. Those that call press() directly,
        // only read state, or step the time themselves pass false.
        if (waitForPopup) step(7);
        stopArrivals();
    }
    bool tapOn(const std::string& path) { return tap(kRoot + path); }
    bool showing(const std::string& path) { return find(kRoot + path) != nullptr; }
    // A key that was never registered reads -1, which keeps it apart from 0, the value of an
    // emptied pan.
    int entry(const StateRegistry& r, const std::string& key) { return r.get(key).value_or(-1); }
    // Dereferences without a check, so the pan must exist and carry a BurritoStation. Callers
    // fetch it after play(), once the level they test has started.
    BurritoStation& roundPan(int i) { return *manage().Round_Pan[i]->getComponent<BurritoStation>(); }
    BurritoStation& squarePan(int i) { return *manage().Square_Pan[i]->getComponent<BurritoStation>(); }
    // Gives -1 when the object or its ServingHandler is absent, whereas an output that exists but
    // holds no food reads 0. A missing station therefore can't pass for an empty one.
    static int codeOn(const eng::Ref<eng::GameObject>& station) {
        auto* h = station ? station->getComponent<ServingHandler>() : nullptr;
        return h ? h->idFood : -1;
    }
    // The question mark matches no expected picture path, so a missing image fails the comparison
    // instead of crashing the test.
    static std::string sprite(const eng::Ref<eng::Image>& image) { return image ? image->sprite.path : "?"; }
};

// Follows one burrito per restaurant from supply to plate. The flows differ only in where the
// cheese goes and whether a chilli stage follows; they meet again at the last pan press, after
// which plate, food code, picture and pan are checked alike.
TEST_F(BurritoKitchenTest, EachFlowCooksItsBurritoThroughItsStagesOntoAPlate) {
    for (int r : kRestaurants) {
        SCOPED_TRACE(r);
        const RestaurantProfile& p = *RestaurantProfile::of(r);
        play(r);
        // The plate is laid first, because the finished burrito needs somewhere to go. Bugger0
        // then reads 1 for a bare plate and 2 once the burrito lies on it.
        ASSERT_TRUE(tapOn("Supplies/btnDish2Supply"));
        EXPECT_EQ(entry(manage().SetState_ListDish_Bugger, "Bugger0"), 1);
        ASSERT_TRUE(tapOn("Supplies/Item5"));  // burrito
        EXPECT_EQ(entry(manage().SetState_Round_Pan, "Meat0"), 1);
        EXPECT_EQ(sprite(manage().Meat[0]), std::string(p.baseFolder) + "/burrito_1");
        BurritoStation& pan = roundPan(0);
        // Restaurant 2 has a fixed first stage of 3 s, while the others take the 7 s set in the
        // constructor. The wait is measured in whole frames, hence the tolerance of two.
        EXPECT_NEAR(secondsUntil([&] { return pan.BurritoComplete; }, 10), r == 2 ? 3 : 7, 2 * kFrame);
        EXPECT_EQ(sprite(manage().Meat[0]), std::string(p.baseFolder) + "/burrito_2");

        // In this flow the burrito is cooked after one stage but still can't be served: pressing
        // the pan leaves the plate at 1 until cheese lies on it.
        if (p.flow == KitchenFlow::CheeseOnPlate) {
            // The cheese goes onto the plate, and the burrito onto the cheese.
            ASSERT_TRUE(tapOn("Pans/btnPan1"));
            EXPECT_EQ(entry(manage().SetState_ListDish_Bugger, "Bugger0"), 1);
            ASSERT_TRUE(tapOn("Supplies/Item1"));
            EXPECT_EQ(entry(manage().SetState_ListDish_Bugger, "Bugger0"), BurritoStation::kCheeseOnPlate);
        } else {
            // Here the end of the first stage isn't enough either. The pan keeps state 1 until
            // cheese is added, then counts 2 for cheese and, in the three-stage flow, 3 for
            // chilli.
            ASSERT_TRUE(tapOn("Pans/btnPan1"));  // not ready: nothing moves
            EXPECT_EQ(entry(manage().SetState_Round_Pan, "Meat0"), 1);
            ASSERT_TRUE(tapOn("Supplies/Item1"));  // cheese on the pan
            EXPECT_EQ(entry(manage().SetState_Round_Pan, "Meat0"), 2);
            // The cheese stage takes 3 s in each flow that reaches this branch, whatever the
            // burrito cook time of 7 s.
            EXPECT_NEAR(secondsUntil([&] { return pan.CheeseComplete; }, 10), 3, 2 * kFrame);
            EXPECT_EQ(sprite(manage().Meat[0]), std::string(p.baseFolder) + "/burrito_6");
        }
        if (p.flow == KitchenFlow::ThreeStageBurrito) {
            ASSERT_TRUE(tapOn("Supplies/Item7"));  // chilli station
            EXPECT_EQ(entry(manage().SetState_Round_Pan, "Meat0"), 3);
            EXPECT_NEAR(secondsUntil([&] { return pan.ChilliComplete; }, 10), 3, 2 * kFrame);
        }
        // The same press that was refused earlier now serves, because the flow's last stage is
        // done.
        ASSERT_TRUE(tapOn("Pans/btnPan1"));
        EXPECT_EQ(entry(manage().SetState_ListDish_Bugger, "Bugger0"), 2);
        EXPECT_EQ(codeOn(manage().ListDish_Bugger[0]), p.codeBase + 1);
        EXPECT_EQ(sprite(manage().Bugger[0]), std::string(p.artFolder) + "1/burrito_1");
        EXPECT_EQ(entry(manage().SetState_Round_Pan, "Meat0"), 0);
        EXPECT_FALSE(showing("Pans/btnPan1/Burrito"));
        // Serving has to drop all three stage flags. One left set would make the next burrito on
        // this pan look cooked from the start.
        EXPECT_FALSE(pan.BurritoComplete || pan.CheeseComplete || pan.ChilliComplete);

        // A salad dragged from its button tops the finished burrito on the plate.
        ASSERT_TRUE(drag(std::string(kRoot) + "Supplies/btnSalad", std::string(kRoot) + "Plates/btnDish1"));
        // Only a rise above the plain burrito is required, since the exact state and code of the
        // salad topping may differ between restaurants.
        EXPECT_GT(entry(manage().SetState_ListDish_Bugger, "Bugger0"), 2);
        EXPECT_GT(codeOn(manage().ListDish_Bugger[0]), p.codeBase + 1);
    }
}

// Each wait starts where the previous one ended, so the three numbers of a case are lengths of
// stages, not times since the burrito was laid.
TEST_F(BurritoKitchenTest, BurritosBurnAfterTheirWindowAndTheCheeseStageIsNeverHalved) {
    struct Case {
        int restaurant;
        bool fast, cheese;  // half cooking time; cheese added once the first stage ends
        double cooked, cheesed, burnt;  // seconds from the previous event; cheesed 0 when no cheese is added
        const char* burntPicture;
    };
    // A burrito cook time of 6 s: restaurant 2's stages ignore it, the others' halve it to 3 s, and restaurants
    // 5 to 7's cooked cheese waits it out whole.
    const std::vector<Case> cases{
        {2, false, false, 3, 0, 3, "/burrito_burn"},   {2, true, false, 1, 0, 3, "/burrito_burn"},
        {2, true, true, 1, 1, 3, "/burrito_burn2"},    {3, false, false, 6, 0, 7, "/burrito_burn"},
        {4, true, false, 3, 0, 7, "/burrito_burn"},    {5, false, false, 6, 0, 7, "/burrito_burn"},
        {6, true, true, 3, 3, 6, "/burrito_burn2"},    {7, false, true, 6, 3, 6, "/burrito_burn2"},
    };
    // Replaces the constructor's 7 by an even number, so half the time is exactly 3 s and can't be
    // confused with a rounding effect.
    for (int r : kRestaurants) GS::restaurant(r)->time(T::TimeBurrito) = 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.restaurant << (c.fast ? " fast" : "") << (c.cheese ? " cheese" : ""));
        // Set before the level starts, so the whole level runs with it. For restaurant 6 that
        // gives 6 / 2 = 3 s for the burrito, then 3 s for the cheese and a full 6 s until it
        // burns; a halved window would end after 3 s.
        GameConstan::fastCooking = c.fast;
        GS::Current_Coins = 0;
        play(c.restaurant);
        // Given after the level start, so nothing the start does to the coins enters the sum. The
        // bin's fee then leaves 5 - 3 = 2.
        GS::Current_Coins = 5;
        ASSERT_TRUE(tapOn("Supplies/Item5"));
        BurritoStation& pan = roundPan(0);
        EXPECT_NEAR(secondsUntil([&] { return pan.BurritoComplete; }, 10), c.cooked, 2 * kFrame);
        if (c.cheese) {
            ASSERT_TRUE(tapOn("Supplies/Item1"));
            EXPECT_NEAR(secondsUntil([&] { return pan.CheeseComplete; }, 10), c.cheesed, 2 * kFrame);
        }
        // From the last completed stage on. Without cheese, restaurants 3 to 7 allow 7 s although
        // the cook time is 6; with cheese the window of 6 and 7 is the cook time itself.
        EXPECT_NEAR(secondsUntil([&] { return pan.burn; }, 10), c.burnt, 2 * kFrame);
        const RestaurantProfile& p = *RestaurantProfile::of(c.restaurant);
        EXPECT_EQ(sprite(manage().Meat[0]), std::string(p.baseFolder) + c.burntPicture);
        EXPECT_TRUE(*StationRules::burnFlag(c.restaurant));
        // Burning takes the cooked flags back, so a burnt burrito can't count as ready to serve.
        EXPECT_FALSE(pan.BurritoComplete || pan.CheeseComplete);
        EXPECT_FALSE(showing("Pans/btnPan1/Clock"));

        // Only the bin takes it, for 3 coins, and the restaurant's own flags show it.
        ASSERT_TRUE(tapOn("Supplies/btnDish2Supply"));
        ASSERT_TRUE(tapOn("Pans/btnPan1"));
        EXPECT_EQ(entry(manage().SetState_Round_Pan, "Meat0"), 0);
        EXPECT_EQ(entry(manage().SetState_ListDish_Bugger, "Bugger0"), 1);
        EXPECT_EQ(GS::Current_Coins, 2);
        EXPECT_FALSE(pan.burn);
        EXPECT_FALSE(*StationRules::burnFlag(c.restaurant));
        EXPECT_TRUE(*StationRules::binFlag(c.restaurant));
        // Each restaurant has a bin flag of its own. Earlier cases have cleared theirs, so a
        // raised flag here would mean this press touched a restaurant it doesn't belong to.
        for (int other : kRestaurants)
            if (other != c.restaurant) {
                EXPECT_FALSE(*StationRules::binFlag(other)) << other;
            }
        // The bin flag is still up at this point. Left raised, it would fail the check above in
        // the next case that plays another restaurant.
        StationRules::clear(c.restaurant);
        GameConstan::fastCooking = false;
    }
}

// The goal in isFinish decides whether burning or binning loses the level. Each case burns one
// burrito, looks at errorPlay, then bins it and looks again.
TEST_F(BurritoKitchenTest, BurnAndBinBreakTheirGoalRules) {
    struct Case {
        int restaurant, goal;
        bool lostAtBurn, lostAtBin;
    };
    // Two goals forbid burning, two forbid binning, and restaurant 4 with goal 1 is the control in
    // which neither loses.
    for (const Case& c : {Case{2, 6, true, false}, Case{5, 11, true, false}, Case{3, 7, false, true},
                          Case{7, 15, false, true}, Case{4, 1, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.restaurant << " goal " << c.goal);
        GS::isFinish = c.goal;
        // Static, so a loss from the previous case would otherwise be read as one of this case.
        GameLost::errorPlay = false;
        play(c.restaurant);
        ASSERT_TRUE(tapOn("Supplies/Item5"));
        BurritoStation& pan = roundPan(0);
        // The limit is 20 s because the 10 s used elsewhere is too short: 7 s of cooking and a 7 s
        // window make 14 s.
        secondsUntil([&] { return pan.burn; }, 20);
        EXPECT_EQ(GameLost::errorPlay, c.lostAtBurn);
        // A loss at the burn ends play and brings up the lost screen. Both are undone so the press
        // below is handled as in a running level.
        GS::_gameState = GameState::isPlaying;
        manage()._gameLose->setActive(false);
        roundPan(0).press();
        // errorPlay isn't reset between the two checks, so a loss at the burn still shows here.
        // Goal 7 in restaurant 3 goes from false to true, goal 6 in restaurant 2 stays true.
        EXPECT_EQ(GameLost::errorPlay, c.lostAtBurn || c.lostAtBin);
        StationRules::clear(c.restaurant);
    }
    // The fixture's destructor resets neither of these, so the test does it itself.
    GS::isFinish = 1;
    GameLost::errorPlay = false;
}

TEST_F(BurritoKitchenTest, TacoMeatGoesOntoABarePlateInRestaurant2AndIntoAPressedShellElsewhere) {
    for (int r : kRestaurants) {
        SCOPED_TRACE(r);
        const RestaurantProfile& p = *RestaurantProfile::of(r);
        play(r);
        ASSERT_TRUE(tapOn("Supplies/Item2/btnDishSupply"));
        EXPECT_EQ(entry(manage().SetState_ListDish_Hotdog, "Hotdog0"), 1);
        ASSERT_TRUE(tapOn("Supplies/Item2"));  // taco meat
        EXPECT_EQ(entry(manage().SetState_Square_Pan, "Sausage0"), 1);
        BurritoStation& pan = squarePan(0);
        // Restaurant 2 is no exception here: its taco meat takes the same 7 s as the others',
        // unlike its burrito.
        EXPECT_NEAR(secondsUntil([&] { return pan.MeatCompletel; }, 10), 7, 2 * kFrame);
        EXPECT_EQ(sprite(manage().Sausage[0]), std::string(p.baseFolder) + "/meat_2");
        // Restaurant 2 puts meat on the bare plate, so Hotdog0 goes 1, 2. Elsewhere the shell
        // comes between, and it goes 1, 2 for the shell, 3 for the meat.
        if (r == 2) {
            // The shell is dragged, never pressed.
            ASSERT_TRUE(tapOn("Supplies/btnTaco"));
            EXPECT_EQ(entry(manage().SetState_ListDish_Hotdog, "Hotdog0"), 1);
        } else {
            ASSERT_TRUE(tapOn("Pans/btnPanSquare1"));  // no shell yet: the meat stays
            EXPECT_TRUE(pan.MeatCompletel);
            ASSERT_TRUE(tapOn("Supplies/Item6"));  // the shell
            EXPECT_EQ(entry(manage().SetState_ListDish_Hotdog, "Hotdog0"), 2);
        }
        ASSERT_TRUE(tapOn("Pans/btnPanSquare1"));
        EXPECT_EQ(entry(manage().SetState_ListDish_Hotdog, "Hotdog0"), r == 2 ? 2 : 3);
        // Meat without a shell isn't a dish of the restaurant's own code range yet, so restaurant
        // 2 shows the shared taco meat code instead of an offset from codeBase.
        EXPECT_EQ(codeOn(manage().ListDish_Hotdog[0]), r == 2 ? BurritoStation::kTacoMeatCode : p.codeBase + 7);
        EXPECT_EQ(sprite(manage().Hotdog[0]), std::string(p.artFolder) + (r == 2 ? "1/pasta-1" : "1/taco_1"));
        EXPECT_EQ(entry(manage().SetState_Square_Pan, "Sausage0"), 0);
        EXPECT_FALSE(pan.MeatCompletel);
    }
}

TEST_F(BurritoKitchenTest, GlassesFillWithTheRestaurantsDrinkAndTheMachineMakesItsNachos) {
    for (int r : kRestaurants) {
        SCOPED_TRACE(r);
        const RestaurantProfile& p = *RestaurantProfile::of(r);
        // Only restaurant 4 cooks fast, so one loop covers both the full and the halved times.
        GameConstan::fastCooking = r == 4;
        play(r, false);
        auto* glass = manage().ClockCoke->getComponent<BurritoClock>();
        ASSERT_NE(glass, nullptr);
        // The glass time halves as a fraction, 7 to 3.5, unlike the nacho machine's whole seconds
        // further down.
        EXPECT_FLOAT_EQ(glass->_timeNum, r == 4 ? 3.5f : 7.0f);
        // Eight seconds outlast the slower fill of 7 s, and also the goal popup that play() was
        // told not to wait for.
        step(8);
        EXPECT_EQ(codeOn(manage().Soda), p.drinkCode);

        ASSERT_TRUE(tapOn("Sides/Machine"));
        EXPECT_EQ(entry(manage().StateMachine, "Machine"), 1);
        // Whole seconds halve by integer division: 5 s become 2 s.
        EXPECT_NEAR(secondsUntil([&] { return codeOn(manage().Fried[0]) == p.sideCode; }, 10), r == 4 ? 2 : 5,
                    2 * kFrame);
        EXPECT_EQ(codeOn(manage().Fried[1]), 0);  // nacho machine level 1 fills one output
        // The machine reads 1 while it works and must be back at 0 once the nachos are out, or it
        // would still count as busy.
        EXPECT_EQ(entry(manage().StateMachine, "Machine"), 0);
        GameConstan::fastCooking = false;
    }
}

TEST_F(BurritoKitchenTest, TheLevelShowsTheStationsOfItsFoodTiers) {
    struct Case {
        int restaurant, food1, food2, food3;
    };
    // The cases sit on the thresholds: tier 3 in restaurant 3 brings guacamole and the chilli
    // topping but no yogurt, and tier 2 in restaurant 6 brings guacamole alone.
    for (const Case& c : {Case{2, 1, 0, 0}, Case{2, 4, 1, 1}, Case{3, 1, 0, 0}, Case{3, 3, 2, 0}, Case{6, 2, 0, 1},
                          Case{7, 4, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << c.restaurant << ": " << c.food1 << c.food2 << c.food3);
        // The tiers have to be in place before play(), because the level start picks the stations
        // from them.
        GS::FoodID1 = c.food1, GS::FoodID2 = c.food2, GS::FoodID3 = c.food3;
        play(c.restaurant, false);
        const bool r2 = c.restaurant == 2;
        EXPECT_TRUE(showing("Supplies/Item1"));  // cheese
        EXPECT_TRUE(showing("Supplies/btnSalad"));
        EXPECT_TRUE(showing("Supplies/Item5"));  // burritos
        EXPECT_TRUE(showing("Supplies/btnDish2Supply"));
        EXPECT_EQ(showing("Supplies/btnGuacaole"), r2 || c.food1 >= 2);
        // Restaurant 2's chilli station and topping are always there; elsewhere the topping comes with tier 3.
        EXPECT_EQ(showing(r2 ? "Supplies/Item7" : "Supplies/btnChilli"), r2 || c.food1 >= 3);
        if (r2) {
            EXPECT_TRUE(showing("Supplies/btnChilli"));
        }
        EXPECT_EQ(showing("Supplies/btnYogurt"), c.food1 == 4);
        EXPECT_EQ(showing("Supplies/Item2"), c.food2 >= 1);  // taco meat
        EXPECT_EQ(showing("Supplies/Item2/btnDishSupply"), c.food2 >= 1);
        // The shell has a different station per kitchen: a dragged button in restaurant 2, a
        // pressed supply elsewhere.
        EXPECT_EQ(showing(r2 ? "Supplies/btnTaco" : "Supplies/Item6"), c.food2 >= 1);
        EXPECT_EQ(showing("Sides/Machine"), c.food3 == 1);
        EXPECT_EQ(showing("Sides/NachoTable"), c.food3 == 1);
    }
}

// Restaurant 2 has both a chilli topping to drag and a chilli station to press, and only the
// station may move the pan to its third stage.
TEST_F(BurritoKitchenTest, Restaurant2sChilliDragNeverAdvancesABurrito) {
    play(2);
    ASSERT_TRUE(tapOn("Supplies/Item5"));
    BurritoStation& pan = roundPan(0);
    secondsUntil([&] { return pan.BurritoComplete; }, 10);
    ASSERT_TRUE(tapOn("Supplies/Item1"));
    secondsUntil([&] { return pan.CheeseComplete; }, 10);
    // Tried when the cheese is done, the very moment the pan would accept chilli. The station's
    // press right after moves it from 2 to 3, so the drag wasn't refused merely because the pan
    // was unready.
    ASSERT_TRUE(drag(std::string(kRoot) + "Supplies/btnChilli", std::string(kRoot) + "Pans/btnPan1"));
    EXPECT_EQ(entry(manage().SetState_Round_Pan, "Meat0"), 2);
    ASSERT_TRUE(tapOn("Supplies/Item7"));
    EXPECT_EQ(entry(manage().SetState_Round_Pan, "Meat0"), 3);
}

// Calls press() on a station while a tutorial stands at a given step, then reads the step it ends
// on. Equal numbers in a case mean the press must not move it: restaurant 2's meat goes from 11 to
// 12 but stays at 5.
TEST_F(BurritoKitchenTest, PressesMoveTheRestaurantsTutorial) {
    struct Case {
        int restaurant;
        StationFunction kind;
        int stepBefore, stepAfter;
    };
    using F = StationFunction;
    const std::vector<Case> cases{
        {2, F::Burrito, 0, 2},  {2, F::Cheese, 0, 4},   {2, F::Chilli, 0, 6},  {2, F::Meat, 11, 12},
        {2, F::Meat, 5, 5},     {2, F::Dish2, 0, 1},    {2, F::Dish2, 10, 11}, {2, F::Dish, 10, 11},
        {3, F::Burrito, 0, 2},  {3, F::Cheese, 0, 4},   {3, F::Chilli, 0, 0},  {3, F::Meat, 5, 11},
        {3, F::Taco, 0, 10},    {3, F::Dish2, 8, 9},    {3, F::Dish, 0, 1},    {5, F::Cheese, 0, 4},
        {5, F::Taco, 3, 10},    {5, F::Dish2, 8, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.restaurant << " kind " << static_cast<int>(c.kind) << " at step "
                                        << c.stepBefore);
        play(c.restaurant, false);
        eng::GameObject* holder = make("Tutorial");
        // The three tutorials keep separate static members, so the lambda takes them by reference.
        // Its arguments are evaluated first: the component is added before the switch and the step
        // are written.
        auto set = [&](auto* t, auto& running, auto& current) {
            running = true;
            current = c.stepBefore;
            return t;
        };
        BurritoStation* station = nullptr;
        for (eng::GameObject* o : {manage().Item1->gameObject(), manage().Item2->gameObject(),
                                   manage().Item5->gameObject(), manage().Item6->gameObject(),
                                   manage().Item7->gameObject()})
            if (auto* s = o->getComponent<BurritoStation>(); s && s->FoodID == c.kind) station = s;
        // Plate supplies and the chilli topping aren't among the Item members, so they are looked
        // up by path when no item has the wanted FoodID.
        if (!station)
            for (const char* path : {"Supplies/btnDish2Supply", "Supplies/Item2/btnDishSupply", "Supplies/btnChilli"})
                if (auto* o = findAny(std::string(kRoot) + path))
                    if (auto* s = o->getComponent<BurritoStation>(); s && s->FoodID == c.kind) station = s;
        ASSERT_NE(station, nullptr);
        int step = -1;
        if (c.restaurant == 2) {
            set(holder->addComponent<TutorialRes2>(), TutorialRes2::isTutorial, TutorialRes2::CurrentStep);
            station->press();
            step = TutorialRes2::CurrentStep;
        } else if (c.restaurant == 3) {
            set(holder->addComponent<TutorialRes3>(), TutorialRes3::isTutorial, TutorialRes3::CurrentStep);
            station->press();
            step = TutorialRes3::CurrentStep;
        } else {
            set(holder->addComponent<TutorialRes5>(), TutorialRes5::isTutorial, TutorialRes5::CurrentStep);
            station->press();
            step = TutorialRes5::CurrentStep;
        }
        EXPECT_EQ(step, c.stepAfter);
        // The plate lesson: the burrito plate supply lays nothing at it.
        if (c.kind == F::Dish2) {
            // Restaurant 2 at step 0 gets its plate and reads 1. At steps 8 and 10 the tutorial
            // moves on, but the plate stays unlaid and reads 0.
            EXPECT_EQ(entry(manage().SetState_ListDish_Bugger, "Bugger0"), c.stepBefore == 0 ? 1 : 0);
        }
        // Switched off before the next play(), so the next level doesn't start with a tutorial
        // still running.
        TutorialRes2::isTutorial = TutorialRes3::isTutorial = TutorialRes5::isTutorial = false;
        engine().destroy(holder);
    }
}

// Sets each price to a value no row should give, starts the level and compares the result with the
// upgrade row for the product at its current rank.
TEST_F(BurritoKitchenTest, EverySoldStationReadsItsPriceAtTheLevelStart) {
    using P = GS::PriceField;
    struct Sold {
        int productId;
        L rank;
        P price;
    };
    const std::vector<Sold> sold{{5, L::BurritoUp, P::PriceBurrito}, {6, L::TacoUp, P::PriceTaco},
                                 {7, L::Cheese2Up, P::PriceCheese},  {8, L::Meat2Up, P::PriceMeat2},
                                 {9, L::SaladUp, P::PriceSalad},     {10, L::GuacaoleUp, P::PriceGuacaole},
                                 {11, L::ChilliUp, P::PriceChilli},  {12, L::YorgurtUp, P::PriceYorgurt},
                                 {13, L::Soda2Up, P::PriceSoda2},    {14, L::NachoUp, P::PriceNacho}};
    for (int r : kRestaurants) {
        SCOPED_TRACE(r);
        const GS::Restaurant& f = *GS::restaurant(r);
        // Every other rank is 1, so chilli at 2 checks that a station looks up its own rank and
        // not a common one.
        f.level(L::ChilliUp) = 2;
        for (const Sold& s : sold) f.price(s.price) = -1;
        play(r, false);
        for (const Sold& s : sold) {
            auto row = LevelQueries::shared().upgradeRow(r, s.productId, f.level(s.rank));
            // An ASSERT, because the row is dereferenced on the next line.
            ASSERT_TRUE(row.has_value()) << s.productId;
            EXPECT_EQ(f.price(s.price), row->RankValue) << s.productId;
        }
    }
}

TEST_F(BurritoKitchenTest, ALaterRestaurantsLevelStartLogsOnceWhichDatabaseItsStationsRead) {
    // Counts lines equal to the whole text, so the two strings below must match the logged ones
    // letter for letter.
    auto lines = [](const char* text) {
        int n = 0;
        for (const plat::LogLine& line : plat::Log::captured()) n += line.text == text;
        return n;
    };
    constexpr const char* kAsset = "READ DB FROM ASSET";
    constexpr const char* kDownload = "READ DB FROM DOWNLOAD LOCALTION";
    // Begins at 1, not with kRestaurants: restaurant 1 is the contrast that logs neither line.
    for (int r = 1; r <= 7; ++r) {
        SCOPED_TRACE(r);
        plat::Log::clearCapture();
        play(r, false);
        play(r, false);  // started again, as a replay does
        // Two starts give two lines, that is one per start, however many stations read their
        // price.
        EXPECT_EQ(lines(kAsset), r == 1 ? 0 : 2);
        EXPECT_EQ(lines(kDownload), 0);
    }
    const std::filesystem::path downloaded = saveDir() / "download.db";
    std::filesystem::copy_file(std::filesystem::path(GAME_SOURCE_DIR) / "content" / "Skilloro5.db", downloaded);
    // The stored path is what turns the reading from the asset to the download, so it is set only
    // after the loop has checked the asset case.
    store().setString("PATH_DATABASE", downloaded.string());
    // The lines of the loop's last restaurant are still captured and would spoil the asset count
    // of 0.
    plat::Log::clearCapture();
    play(4, false);
    EXPECT_EQ(lines(kDownload), 1);
    EXPECT_EQ(lines(kAsset), 0);
}

TEST_F(BurritoKitchenTest, TheKitchenTutorialIsSpawnedUnderTheFoodSetUpUntilItsKeyExists) {
    for (int r : {2, 6}) {
        SCOPED_TRACE(r);
        const std::string name = "TutorialRes" + std::to_string(r);
        // The template's object is named T but is looked for under the tutorial's name, so the
        // spawned copy has to carry that name.
        engine().resources().registerTemplate("Prefab/Tutorial/" + name, [] { return eng::GameObject::make("T"); });
        // With the key gone the level start must spawn the tutorial; once the key is set again
        // below, the same start must not.
        store().deleteKey(RestaurantProfile::of(r)->tutorialDay2);
        play(r, false);
        // The spawned object is looked for one frame after the start, and the second half waits
        // equally long so that its absence means something.
        frames(1);
        EXPECT_NE(find(std::string(kRoot) + "Supplies/" + name), nullptr);
        store().setInt(RestaurantProfile::of(r)->tutorialDay2, 1);
        play(r, false);
        frames(1);
        EXPECT_EQ(find(std::string(kRoot) + "Supplies/" + name), nullptr);
    }
}

// The step depends on the restaurant as well as on where the tutorial stood: restaurant 2 goes
// from 6 and from 8 to 9 but stays at 10, while restaurant 5 goes back from 12 to 7.
TEST_F(BurritoKitchenTest, TheEndOfADragMovesTheRestaurantsTutorial) {
    struct Case {
        int restaurant, stepBefore, stepAfter;
    };
    for (const Case& c : {Case{2, 6, 9}, Case{2, 8, 9}, Case{2, 14, 16}, Case{2, 10, 10}, Case{5, 12, 7},
                          Case{3, 2, 7}}) {
        SCOPED_TRACE(testing::Message() << c.restaurant << " at step " << c.stepBefore);
        play(c.restaurant);
        eng::GameObject* holder = make("Tutorial");
        // The branches only note where the switch and the step live, since both may be written
        // only after the frame that follows.
        int* step = nullptr;
        bool* running = nullptr;
        if (c.restaurant == 2) {
            holder->addComponent<TutorialRes2>();
            running = &TutorialRes2::isTutorial;
            step = &TutorialRes2::CurrentStep;
        } else if (c.restaurant == 3) {
            holder->addComponent<TutorialRes3>();
            running = &TutorialRes3::isTutorial;
            step = &TutorialRes3::CurrentStep;
        } else {
            holder->addComponent<TutorialRes5>();
            running = &TutorialRes5::isTutorial;
            step = &TutorialRes5::CurrentStep;
        }
        frames(1);  // the tutorial's own day choice first: past the second level it stops itself
        *running = true;
        *step = c.stepBefore;
        // Dropped away from every plate: the salad springs back and the tutorial moves all the same.
        const eng::Vec3 at = find(std::string(kRoot) + "Supplies/btnSalad")->transform().position();
        ASSERT_TRUE(drag(std::string(kRoot) + "Supplies/btnSalad", std::string(kRoot) + "Supplies/Item1"));
        EXPECT_EQ(*step, c.stepAfter);
        // Compared exactly: the button must return to the very position it left, or repeated drags
        // would shift it.
        EXPECT_EQ(find(std::string(kRoot) + "Supplies/btnSalad")->transform().position(), at);
        TutorialRes2::isTutorial = TutorialRes3::isTutorial = TutorialRes5::isTutorial = false;
        engine().destroy(holder);
    }
}

}  // namespace
