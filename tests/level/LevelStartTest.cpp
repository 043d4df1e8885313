// Level start: registries and shown stations, kitchen pictures and drink machine, rule flags, boosts, statics.
#include <string>

#include "LevelFixture.h"
#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "hud/GameLost.h"
#include "stations/DragButton3.h"
#include "stations/DragButton4.h"

namespace test {
namespace {

using GS = GameSetting;

// Starts levels from chosen static values and reads back what the level start made of them: the
// registries, the shown stations, the pictures, the rule flags, the boosts and the counters. The
// usual order is to reset, set the statics, call startLevel and then inspect manage(), since the
// values are read during the start. Tests that start twice also show what is rebuilt, what is
// spent again and what carries over.
class LevelStartTest : public LevelFixture {};

// Reads each object's own flag and not its parents', since the start switches the stations one by
// one. Every entry must be set, as each is dereferenced.
int shownCount(const std::vector<eng::Ref<eng::GameObject>>& list) {
    int n = 0;
    for (const auto& o : list) n += o->activeSelf() ? 1 : 0;
    return n;
}

// The first line holds the stored values a case starts from, the second what the start must make
// of them. Round pans go with the first plates and square pans with the second plates, which
// depend on foodId2.
struct RegistryCase {
    int foodId2, roundPans, squarePans, firstPlates, secondPlates;
    int shownRound, shownSquare, shownFirst, shownSecond;  // also the number of registry keys of each line
};

TEST_F(LevelStartTest, RegistriesHoldOneKeyPerOwnedStationWithinTheScenesLists) {
    const RegistryCase cases[] = {
        {1, 2, 2, 2, 2, 2, 2, 2, 2},
        {2, 3, 1, 3, 1, 3, 1, 3, 1},
        // No second main: its pans and plates are neither shown nor registered.
        {0, 3, 3, 3, 3, 3, 0, 3, 0},
        // Stored counts above what the scene holds (3 per line) or below 0 stay within the lists.
        {1, 5, 9, 4, -1, 3, 3, 3, 0},
    };
    for (const RegistryCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "FoodID2 " << c.foodId2 << " counts " << c.roundPans << "/"
                                        << c.squarePans << "/" << c.firstPlates << "/" << c.secondPlates);
        // Without this a case would inherit the counts and the counters of the one before.
        resetLevelState();
        GS::FoodID2 = c.foodId2;
        GS::Round_Pan_Num = c.roundPans;
        GS::Square_Pan_Num = c.squarePans;
        GS::Dish_Bugger_Num = c.firstPlates;
        GS::Dish_Hotdog_Num = c.secondPlates;
        startLevel();
        GameManage& m = manage();

        EXPECT_EQ(shownCount(m.Round_Pan), c.shownRound);
        EXPECT_EQ(shownCount(m.Square_Pan), c.shownSquare);
        EXPECT_EQ(shownCount(m.ListDish_Bugger), c.shownFirst);
        EXPECT_EQ(shownCount(m.ListDish_Hotdog), c.shownSecond);
        // The registry has to be as long as the shown row: a stored count of 5 round pans gives 3
        // shown pans and 3 keys, not 5.
        EXPECT_EQ(m.SetState_Round_Pan.size(), static_cast<std::size_t>(c.shownRound));
        EXPECT_EQ(m.SetState_Square_Pan.size(), static_cast<std::size_t>(c.shownSquare));
        EXPECT_EQ(m.SetState_ListDish_Bugger.size(), static_cast<std::size_t>(c.shownFirst));
        EXPECT_EQ(m.SetState_ListDish_Hotdog.size(), static_cast<std::size_t>(c.shownSecond));
        // Keys are the food name and an index from 0, and each starts in state 0; two round pans
        // give Meat0 and Meat1.
        for (int i = 0; i < c.shownRound; ++i) EXPECT_TRUE(m.SetState_Round_Pan.is("Meat" + std::to_string(i), 0));
        // A station the player does not own has no key, and an absent key never matches a state.
        EXPECT_FALSE(m.SetState_Round_Pan.has("Meat" + std::to_string(c.shownRound)));
        EXPECT_FALSE(m.SetState_Round_Pan.is("Meat" + std::to_string(c.shownRound), 0));
        // Reading an absent key gives an empty optional, so a caller can tell "not owned" from
        // state 0.
        EXPECT_FALSE(m.SetState_ListDish_Hotdog.get("Hotdog" + std::to_string(c.shownSecond)).has_value());
        // Side outputs and the machine exist whatever the level's foods.
        for (const char* k : {"Fried0", "Fried1", "Fried2"}) EXPECT_TRUE(m.List_Fried.is(k, 0)) << k;
        EXPECT_EQ(m.List_Fried.size(), 3u);
        EXPECT_TRUE(m.StateMachine.is("Machine", 0));
    }
}

// One key gets another state and one key is added that no start creates. After the second start
// the first must be back at 0 and the extra one gone, which shows that the registry is not carried
// over or merely topped up.
TEST_F(LevelStartTest, ARestartBuildsTheRegistriesAnew) {
    startLevel();
    manage().SetState_ListDish_Bugger.set("Bugger0", 4);
    manage().SetState_ListDish_Bugger.set("Bugger7", 1);
    // manage() has to be asked again after this, as the new scene brings its own manager.
    startLevel();
    EXPECT_TRUE(manage().SetState_ListDish_Bugger.is("Bugger0", 0));
    EXPECT_FALSE(manage().SetState_ListDish_Bugger.has("Bugger7"));
}

struct PictureCase {
    int level, restaurantScene, upgrade;
    const char* item1;
    const char* item10;
    int machineShown;  // 1 to 3; 0: none changed
};

TEST_F(LevelStartTest, KitchenPicturesFollowTheUpgradeLevelsOfTheRestaurantPlayed) {
    // The level number and the scene of a row must belong to the same restaurant. Together with
    // the upgrade they form the path: level 100 with upgrade 2 gives Restaurant3/Up2. Restaurant 1
    // has its own folder and item names, and restaurants 5 and 7 have their folders under
    // Downloaded Map2.
    const PictureCase cases[] = {
        {5, 1, 1, "Upgrade/Up1/burgers", "Upgrade/Up1/coke", 1},
        {30, 1, 3, "Upgrade/Up3/burgers", "Upgrade/Up3/coke", 3},
        {50, 2, 1, "Restaurant2/Up1/cheese", "Restaurant2/Up1/freezer", 1},
        {100, 3, 2, "Restaurant3/Up2/cheese", "Restaurant3/Up2/freezer", 2},
        {180, 5, 2, "Downloaded Map2/Restaurant5/Up2/cheese", "Downloaded Map2/Restaurant5/Up2/freezer", 2},
        {280, 7, 3, "Downloaded Map2/Restaurant7/Up3/cheese", "Downloaded Map2/Restaurant7/Up3/freezer", 3},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        resetLevelState();
        GS::Num_Levels = c.level;
        GS::MeatUp = GS::CokeUp = c.upgrade;
        // The entry holds pointers to the upgrade values, so the loop below writes the real
        // settings. If there is no entry, MeatUp and CokeUp from the line above are what the case
        // relies on.
        if (const GS::Restaurant* r = GS::restaurant(c.restaurantScene))
            for (int* level : r->levels) *level = c.upgrade;
        startLevel(c.restaurantScene);
        EXPECT_EQ(manage().Item1->sprite.path, c.item1);
        EXPECT_EQ(manage().Item10->sprite.path, c.item10);
        // The three checks together allow exactly one machine to be visible, the one matching the
        // upgrade.
        EXPECT_EQ(manage().Coke1->activeSelf(), c.machineShown == 1);
        EXPECT_EQ(manage().Coke2->activeSelf(), c.machineShown == 2);
        EXPECT_EQ(manage().Coke3->activeSelf(), c.machineShown == 3);
    }
}

TEST_F(LevelStartTest, ALevelNumberOutsideTheRestaurantsChangesNoPictureAndNoFlag) {
    // Level 0 belongs to no restaurant, although the scene loaded is that of restaurant 1. The
    // flag is raised after the fixture's reset, so it can change only through the start itself.
    GS::Num_Levels = 0;
    DragButton3::isBurnt = true;
    startLevel();
    EXPECT_TRUE(manage().Item1->sprite.path.empty());
    EXPECT_TRUE(DragButton3::isBurnt);
}

// The flags of two restaurants are raised and level 100 of restaurant 3 is started. Those of
// DragButton4 must survive, which shows that the start picks the rules by the restaurant played
// and does not clear them all.
TEST_F(LevelStartTest, TheRuleFlagsOfThePlayedRestaurantAloneAreCleared) {
    DragButton3::isBurnt = DragButton3::ItemsRecycleBin = true;
    DragButton4::isBurnt = DragButton4::ItemsRecycleBin = true;
    GS::Num_Levels = 100;
    startLevel(3);
    EXPECT_FALSE(DragButton3::isBurnt);
    EXPECT_FALSE(DragButton3::ItemsRecycleBin);
    EXPECT_TRUE(DragButton4::isBurnt);
    EXPECT_TRUE(DragButton4::ItemsRecycleBin);
}

// The stock falls by one per start for a selected boost: not-fire goes from 1 to 0, and fast
// cooking from 2 to 1 and then to 0. Double coin gets no stock here and still reads 0, and an
// empty stock does not unselect the boost.
TEST_F(LevelStartTest, EachStartSpendsOneOfEverySelectedBoostAndKeepsTheFlags) {
    GameConstan::notFire = GameConstan::doubleCoin = GameConstan::fastCooking = true;
    GameConstan::AddNumberNotFire(1);
    GameConstan::AddNumberFastCook(2);
    startLevel();
    EXPECT_EQ(GameConstan::GetNumberNotFire(), 0);
    EXPECT_EQ(GameConstan::GetNumberDoubleCoin(), 0);
    EXPECT_EQ(GameConstan::GetNumberFastCook(), 1);
    EXPECT_TRUE(GameConstan::notFire && GameConstan::doubleCoin && GameConstan::fastCooking);
    startLevel();  // a replay pays again
    EXPECT_EQ(GameConstan::GetNumberFastCook(), 0);
}

// Everything is set to a value the start would not produce, so an unchanged value can be told from
// a reset one. The two combo statics are the exception and must keep 2 and 0.4.
TEST_F(LevelStartTest, CountersAndRuleStateStartAfreshWhileTheComboStaticsCarryOver) {
    GS::Current_Coins = 40;
    GS::Current_Heart = 2;
    GS::Current_Gems = 7;
    GameManage::num_customer = 4;
    PlayerController::hungry = true;
    GameLost::errorPlay = true;  // left by a broken rule of the last level
    GameManage::coutCombo = 2;
    GameManage::coutTimeCombo = 0.4f;
    GameConstan::setNumberMission(3);
    startLevel();

    // One sum covers the three counters, which start at 40, 2 and 7.
    EXPECT_EQ(GS::Current_Coins + GS::Current_Heart + GS::Current_Gems, 0);
    EXPECT_EQ(GameManage::num_customer, 0);
    EXPECT_FALSE(PlayerController::hungry);
    EXPECT_FALSE(GameLost::errorPlay);
    EXPECT_EQ(GameManage::coutCombo, 2);
    EXPECT_FLOAT_EQ(GameManage::coutTimeCombo, 0.4f);
    // The fixture leaves this flag false and isTestGame true, so both checks prove that the start
    // wrote them.
    EXPECT_TRUE(GS::isFBLogin);
    EXPECT_FALSE(GS::isTestGame);
    EXPECT_FALSE(manage()._StateGame);
    EXPECT_EQ(manage()._textMissionDone->text, "3");
    // Both values are drawn at random, so the test can pin the range alone: eight values here and
    // four for idListOrder.
    EXPECT_GE(manage()._rand, 0);
    EXPECT_LE(manage()._rand, 7);
    EXPECT_GE(manage().idListOrder, 0);
    EXPECT_LE(manage().idListOrder, 3);
    EXPECT_EQ(GameManage::current(), &manage());

    // The combo timer runs on game time, also after the start.
    frames(30);
    // Thirty frames are half a second, which takes the timer from 0.4 to 0.9.
    EXPECT_NEAR(GameManage::coutTimeCombo, 0.9f, 1e-3);
}

TEST_F(LevelStartTest, ResultScreensAndPopupsStayVisibleWhenTheOverlayHidesTheFirstTenChildren) {
    startLevel();
    eng::GameObject* level = manage().gameObject();
    // The loop reads children 0 to 9 without a check of its own.
    ASSERT_GE(level->childCount(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        eng::GameObject* child = level->child(i);
        // Each screen is compared with the hidden child itself and with everything below it, since
        // hiding a parent hides its whole subtree.
        for (const auto* screen : {&manage()._gameWin, &manage()._gameLose, &manage()._CusBuy,
                                   &manage()._CusBuyTime, &manage().popupPause, &manage().goldPopup})
            EXPECT_FALSE((*screen)->isChildOf(child) || screen->get() == child) << child->name();
    }
    // The customers' parent is among them, so the overlay hides the customers.
    EXPECT_LT(manage().Background->siblingIndex(), 10);
}

}  // namespace
}  // namespace test
