// Orders: the 18 templates, the food codes and pictures of every restaurant and tier, the draw and the tutorials.
#include <gtest/gtest.h>

#include <set>

#include "core/GameSetting.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "hud/TutorialController.h"
#include "hud/TutorialRes2.h"
#include "hud/TutorialRes3.h"
#include "hud/TutorialRes7.h"
#include "level/GameManage.h"
#include "level/CounterFixture.h"
#include "level/MenuOrder.h"
#include "level/PlayerController.h"

namespace {

using Codes = std::array<int, 3>;

// Checks how a customer's template number becomes an order. ShowOrder reads Food_ID, fills the
// three codes of idFood and creates the order object whose MenuOrder holds one image per used
// slot. The codes and pictures depend on static settings (level, food tiers, upgrades, tutorial
// flags), so the tests change those between calls on one customer. The last two tests let
// customers arrive instead, which also runs the draw of the number and a tutorial's choice over
// it.
class Orders : public test::CounterFixture {
protected:
    // A customer still walking in, whose order is built by hand.
    PlayerController* customer() { return spawn(0, 5.0f); }
    // The slot must be one the template uses, because listFood has no entries for the unused ones.
    static std::string picture(PlayerController* c, int slot) {
        auto* menu = c->objInitFood->getComponent<MenuOrder>();
        return menu->listFood[static_cast<std::size_t>(slot)]->sprite.path;
    }
};

TEST_F(Orders, EveryTemplateFillsItsSlotsByKind) {
    // Restaurant 1 with one burger and one hot dog: A = 1, B = 6, D = 8, S = 9.
    GameSetting::FoodID1 = 0;
    GameSetting::FoodID2 = 1;
    // Entry n - 1 belongs to template n, and unused slots stay 0 at the end. Template 10 is {1, 6,
    // 8}: one first main, one second main and D.
    const std::array<Codes, 18> expected{{{1, 0, 0}, {8, 0, 0}, {1, 8, 0}, {8, 8, 0}, {1, 1, 0}, {6, 0, 0},
                                          {8, 6, 0}, {6, 6, 0}, {6, 1, 0}, {1, 6, 8}, {8, 1, 9}, {6, 9, 8},
                                          {6, 1, 9}, {6, 9, 0}, {1, 9, 0}, {8, 9, 0}, {9, 9, 0}, {9, 0, 0}}};
    PlayerController* c = customer();
    for (int n = 1; n <= 18; ++n) {
        // Cleared before each call, so a 0 in the result means that this template left the slot
        // empty and no code of the previous one shows through.
        c->idFood = {0, 0, 0};
        c->Food_ID = n;
        c->ShowOrder();
        EXPECT_EQ(c->idFood, expected[static_cast<std::size_t>(n - 1)]) << "template " << n;
        eng::GameObject* order = c->objInitFood.get();
        ASSERT_NE(order, nullptr);
        EXPECT_EQ(order->name(), "Food" + std::to_string(n) + "(Clone)");
        EXPECT_EQ(order->parent(), c->MenuOrder.get());
        EXPECT_EQ(order->transform().localPosition, (eng::Vec3{0, -14, 0}));
        // The image count must equal the number of codes that are not 0: three for template 10,
        // one for template 1.
        std::size_t used = 0;
        for (int code : expected[static_cast<std::size_t>(n - 1)]) used += code != 0 ? 1 : 0;
        EXPECT_EQ(order->getComponent<MenuOrder>()->listFood.size(), used);
        // Removed at once, so the next template is checked on an order of its own.
        engine().destroyImmediate(order);
    }
}

TEST_F(Orders, MainsByRestaurantAndTier) {
    // The level selects the restaurant, and tier is the value put into FoodID2 if second is set
    // and into FoodID1 otherwise. With tutorial set, the same tier can give another or a narrower
    // set: level 40 at tier 1 gives code 3 normally and code 2 in the tutorial.
    struct Case {
        int level;
        bool second;
        int tier;
        bool tutorial;
        std::set<int> codes;  // empty: the slot stays 0
        const char* picture;  // for the lowest code drawn; nullptr: not checked
    };
    // The upgrades differ between foods, so a picture path also proves which upgrade was read:
    // burgers come from Up2 and tacos of restaurant 7 from Up3.
    GameSetting::BurgerUp = 2;
    GameSetting::BurritoUp = 3;
    GameSetting::R3_BurritoUp = 2;
    GameSetting::R3_TacoUp = 1;
    GameSetting::R7_TacoUp = 3;
    // The picture number need not match the code: at level 40, code 106 shows burrito_12. A tier
    // without an entry leaves the slot at 0, as tier 5 does at level 80.
    const Case cases[] = {
        {12, false, 0, false, {1}, "Upgrade/Up2/burger2"},
        {12, false, 1, false, {1, 2}, nullptr},
        {12, false, 2, false, {1, 2, 3}, nullptr},
        {12, false, 3, false, {1, 2, 3, 4, 5}, nullptr},
        {12, false, 4, false, {}, nullptr},
        {12, true, 0, false, {}, nullptr},
        {12, true, 1, false, {6}, "Upgrade/Up1/hd6"},
        {12, true, 2, false, {6, 7}, nullptr},
        {40, false, 1, false, {3}, "Restaurant2/Up3/burrito_3"},
        {40, false, 1, true, {2}, "Restaurant2/Up3/burrito_2"},
        {40, false, 2, false, {106}, "Restaurant2/Up3/burrito_12"},
        {40, false, 3, false, {6}, "Restaurant2/Up3/burrito_6"},
        {40, false, 4, false, {100}, "Restaurant2/Up3/burrito_10"},
        {40, false, 0, false, {}, nullptr},
        {40, true, 1, true, {7}, "Restaurant2/Up1/taco_1"},
        {40, true, 2, false, {345}, "Restaurant2/Up1/taco_7"},
        {40, true, 3, false, {15}, "Restaurant2/Up1/taco_8"},
        {40, true, 4, false, {312}, "Restaurant2/Up1/taco_15"},
        {80, false, 1, false, {10001, 10002}, "Restaurant3/Up2/burrito_1"},
        {80, false, 1, true, {10002}, "Restaurant3/Up2/burrito_2"},
        {80, false, 4, false, {10001, 10002, 10003, 10004, 10005, 10006}, nullptr},
        {80, true, 1, false, {10007, 10008}, "Restaurant3/Up1/taco_1"},
        {80, true, 1, true, {10007}, nullptr},
        {80, true, 4, false, {10007, 10008, 10009, 10010, 10011}, nullptr},
        {80, true, 5, false, {}, nullptr},
        {250, true, 2, false, {50007, 50008, 50009}, "Downloaded Map2/Restaurant7/Up3/taco_1"},
        {250, false, 1, true, {50002}, nullptr},
    };
    PlayerController* c = customer();
    for (const Case& k : cases) {
        GameSetting::Num_Levels = k.level;
        // All three flags are set together, so a case need not say which controller belongs to its
        // restaurant.
        TutorialRes2::isTutorial = TutorialRes3::isTutorial = TutorialRes7::isTutorial = k.tutorial;
        // Templates 6 and 1 hold a single second or first main, so the code under test always
        // lands in slot 0.
        c->Food_ID = k.second ? 6 : 1;
        std::set<int> seen;
        std::string lowestPicture;
        // A tier may pick among several codes at random. The largest set here has six, and 200
        // draws are enough for all of them to turn up.
        for (int draw = 0; draw < 200; ++draw) {
            c->idFood = {0, 0, 0};
            if (k.second) GameSetting::FoodID2 = k.tier;
            else GameSetting::FoodID1 = k.tier;
            c->ShowOrder();
            int code = c->idFood[0];
            if (code != 0) seen.insert(code);
            // The code is inserted before this comparison, so a new lowest code replaces the
            // picture kept so far: after 10002, a draw of 10001 takes over. The variable ends with
            // the picture of the lowest code seen.
            if (code != 0 && code == *seen.begin()) lowestPicture = picture(c, 0);
            engine().destroyImmediate(c->objInitFood.get());
        }
        EXPECT_EQ(seen, k.codes) << "level " << k.level << " tier " << k.tier << (k.second ? " second" : " first");
        if (k.picture) {
            EXPECT_EQ(lowestPicture, k.picture) << "level " << k.level << " tier " << k.tier;
        }
    }
}

TEST_F(Orders, DrawNeverRepeatsThePreviousNumberAndAlwaysEnds) {
    struct Case {
        int kinds;
        int lowest, highest;
        bool repeats;
    };
    // The number of kinds is held within 1 to 18: 40 behaves like 18, and 0 and -3 like 1. With
    // one kind a repeat is unavoidable, so the draw has to accept it instead of looking for
    // another number.
    for (Case k : {Case{0, 1, 1, true}, Case{1, 1, 1, true}, Case{2, 1, 2, false}, Case{18, 1, 18, false},
                   Case{40, 1, 18, false}, Case{-3, 1, 1, true}}) {
        GameSetting::NUM_FOOD = k.kinds;
        std::set<int> seen;
        // Starts from the number left by earlier draws, so the first draw of this case is compared
        // as well.
        int previous = PlayerController::lastRandomNumber;
        bool repeated = false;
        for (int i = 0; i < 300; ++i) {
            // Takes the four counter slots in turn.
            PlayerController* c = arrived(i % 4);
            seen.insert(c->Food_ID);
            repeated = repeated || c->Food_ID == previous;
            previous = c->Food_ID;
            EXPECT_EQ(PlayerController::lastRandomNumber, c->Food_ID);
            c->DestroyCus();
            // Lets the removal take effect before the next customer arrives.
            frames(1);
        }
        EXPECT_EQ(*seen.begin(), k.lowest) << k.kinds;
        EXPECT_EQ(*seen.rbegin(), k.highest) << k.kinds;
        // As the lowest and highest are already fixed, a count of highest - lowest + 1 means that
        // no number in between is missing.
        EXPECT_EQ(static_cast<int>(seen.size()), k.highest - k.lowest + 1) << k.kinds;
        EXPECT_EQ(repeated, k.repeats) << k.kinds;
    }
}

TEST_F(Orders, TutorialsPickTheTemplateAfterTheDraw) {
    auto* tutorialObject = make("Tutorial");
    auto* tutorial = tutorialObject->addComponent<TutorialController>();
    // The tutorial's own start is not part of the test; its instance is set by hand so that
    // arriving customers can reach it.
    TutorialController::instance = tutorial;
    frames(1);  // past its mode choice
    struct Case {
        int level;
        bool res1, res2, res3;
        int arrivedBefore;  // CountCus
        int step;
        int expectedTemplate;  // 0: the drawn one
        int expectedStep;
        bool finishes;
    };
    // The customer count and the step together decide the result. Count 2 at step 6 gives template
    // 2 and moves on to step 7; count 3 at step 9 keeps the drawn number and ends the tutorial.
    // Levels 31 to 33 and 72 need no step, and level 33 with count 1 again keeps the draw.
    const Case cases[] = {
        {1, true, false, false, 1, 3, 1, 3, false},
        {1, true, false, false, 2, 6, 2, 7, false},
        {1, true, false, false, 3, 9, 0, 9, true},
        {1, false, false, false, 3, 9, 0, 9, false},  // a step left over from an earlier tutorial
        {31, false, true, false, 1, 0, 1, 0, false},
        {32, false, true, false, 4, 0, 6, 0, false},
        {33, false, true, false, 1, 0, 0, 0, false},
        {72, false, false, true, 2, 0, 6, 0, false},
    };
    GameSetting::NUM_FOOD = 18;
    for (const Case& k : cases) {
        GameSetting::Num_Levels = k.level;
        TutorialController::isTutorial = k.res1;
        TutorialRes2::isTutorial = k.res2;
        TutorialRes3::isTutorial = k.res3;
        TutorialController::CurrentStep = k.step;
        manage->CountCus = k.arrivedBefore;
        // A draw gives at least 1, so a value other than 0 afterwards proves that one took place
        // even where a tutorial replaced it.
        PlayerController::lastRandomNumber = 0;
        PlayerController* c = arrived(0);
        const int drawn = PlayerController::lastRandomNumber;
        EXPECT_EQ(c->Food_ID, k.expectedTemplate ? k.expectedTemplate : drawn) << "level " << k.level;
        EXPECT_NE(drawn, 0) << "the draw happens first and still counts";
        EXPECT_EQ(TutorialController::CurrentStep, k.expectedStep) << "level " << k.level;
        // A finished tutorial drops its flag; in the other rows the flag stays as the case set it.
        EXPECT_EQ(TutorialController::isTutorial, k.res1 && !k.finishes) << "level " << k.level;
        c->DestroyCus();
        frames(1);
    }
    // With the tutorial's instance gone, a customer reaching the counter at step 9 calls nothing.
    engine().destroy(tutorialObject);
    frames(1);
    // The same state ended the tutorial in the table above. Here the flag has to stay true,
    // because there is no controller left to finish it.
    TutorialController::isTutorial = true;
    TutorialController::CurrentStep = 9;
    manage->CountCus = 3;
    PlayerController* c = arrived(0);
    EXPECT_TRUE(TutorialController::isTutorial);
    c->DestroyCus();
}

}  // namespace
