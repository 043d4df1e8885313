// Combos, the emoji popup, served-item flights, the cupcake booster and timed effect removal.
#include <gtest/gtest.h>

#include "core/GameSetting.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "hud/TopBar.h"
#include "level/ComboController.h"
#include "level/CupCake.h"
#include "level/ExpressionsController.h"
#include "level/CounterFixture.h"
#include "level/MoveFoodCupCake.h"
#include "level/MoveOrder.h"
#include "level/PlayerController.h"
#include "level/SelfDestroy.h"
#include "level/StopEffect.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"

namespace {

// Uses the counter scene for its customers, and its background as the parent of the spawned
// effects.
class Effects : public test::CounterFixture {
protected:
    eng::GameObject* combo(int streak) {
        eng::GameObject* o = engine().resources().instantiate("Prefab/Combo", background);
        // The streak is written before the first frame, in which the popup fills in its texts.
        o->getComponent<ComboController>()->numberCombo = streak;
        return o;
    }
};

// The bonus grows by 2 a step from 10 at a streak of 3 to 14 at 5, but a streak of 7 gets 10
// again, so it is not a formula over the streak.
TEST_F(Effects, ComboPaysItsBonusAfterTwoAndAHalfSeconds) {
    struct Case {
        int streak, coins;
        const char* text;
    };
    for (Case k : {Case{3, 10, "+10Coins"}, Case{4, 12, "+12Coins"}, Case{5, 14, "+14Coins"}, Case{7, 10, "+10Coins"}}) {
        GameSetting::isFinish = 4;  // paid in a dish goal as well
        GameSetting::Current_Coins = 0;
        eng::Ref<eng::GameObject> popup = combo(k.streak);
        frames(1);
        auto* c = popup->getComponent<ComboController>();
        EXPECT_EQ(c->textCombo->text, "+" + std::to_string(k.streak));
        EXPECT_EQ(c->textCoin->text, k.text);
        step(0.3);
        EXPECT_NEAR(c->conbo->transform().localScale.x, 1.3f, 0.01f);
        // About 2.4 s have passed and nothing may be paid yet; the next 0.15 s cross 2.5 s, when
        // the coins arrive and the popup goes together.
        step(2.1);
        EXPECT_EQ(GameSetting::Current_Coins, 0);
        EXPECT_TRUE(popup);
        step(0.15);
        EXPECT_EQ(GameSetting::Current_Coins, k.coins) << k.streak;
        EXPECT_FALSE(popup);
    }
}

// The streaks of 3 and 4 pay 10 + 12 = 22. The third popup is destroyed after 1 s, before its
// payment is due; had it still paid its 14, the total would be 36.
TEST_F(Effects, OverlappingCombosBothPayAndADestroyedOnePaysNothing) {
    GameSetting::Current_Coins = 0;
    combo(3);
    step(1);
    combo(4);
    eng::GameObject* early = combo(5);
    step(1);
    engine().destroy(early);
    step(2);
    EXPECT_EQ(GameSetting::Current_Coins, 22);
}

TEST_F(Effects, EmojiScalesInRisesAndGoesAfterThreeSeconds) {
    eng::Ref<eng::GameObject> emoji = engine().resources().instantiate("Prefab/Expressions", background);
    auto* e = emoji->getComponent<ExpressionsController>();
    // The face is chosen while the object is created, before any frame has run. It is one of
    // three, so the test accepts them all.
    const std::string face = e->ExpressImage->sprite.path;
    EXPECT_TRUE(face == "Expressions/emoji1" || face == "Expressions/emoji2" || face == "Expressions/emoji3");
    // A placeholder that must be gone after the first frame, which shows that the popup empties
    // this text itself.
    e->numberCoinText->setText("5");
    frames(1);
    EXPECT_EQ(e->numberCoinText->text, "");
    // The popup's life in steps: about 0.9 of full size after 1.2 s, rising at 2.2 s, destroyed by
    // 3.1 s.
    step(1.2);
    EXPECT_NEAR(emoji->transform().localScale.x, 0.9f, 0.02f);
    step(1.0);
    EXPECT_GT(emoji->transform().localPosition.y, 0.0f) << "rising once its scale-in ended";
    step(0.9);
    EXPECT_FALSE(emoji);
}

// The tally adds the popup's 5 coins, then marks the band reached and fills the bar by coins /
// STAR3: 20 + 5 = 25 of 50 gives star1 and 0.5, 30 + 5 = 35 gives star2 and 0.7. With all
// thresholds at 0 the fill must be 1 instead of a division by zero.
TEST_F(Effects, TheUncalledTallyMarksTheStarBandAndNeverDividesByZero) {
    eng::GameObject* barObject = make("TopBar");
    auto* bar = barObject->addComponent<TopBar>();
    // The tally is given no bar as an argument, so the one built here has to be the shared
    // instance.
    TopBar::instance = bar;
    bar->txtCoins = barObject->createChild("txtCoins")->addComponent<eng::Text>();
    bar->imgCoin = barObject->createChild("imgCoin")->addComponent<eng::Image>();
    bar->imgStar1 = barObject->createChild("star1")->addComponent<eng::Image>();
    bar->imgStar2 = barObject->createChild("star2")->addComponent<eng::Image>();
    bar->imgStar3 = barObject->createChild("star3")->addComponent<eng::Image>();
    auto* e = engine().resources().instantiate("Prefab/Expressions", background)->getComponent<ExpressionsController>();
    e->expressions = 5;
    struct Case {
        int goal, coins, star1, star2, star3;
        int after;
        const char* marked;  // star image given "StarFull", or nullptr
        float fill;
    };
    // Goal types 1, 2 and 5 redraw the bar. Type 4 still adds the 5 coins but leaves the bar
    // alone, and type 0 does not even add them.
    for (Case k : {Case{1, 20, 10, 30, 50, 25, "star1", 0.5f}, Case{2, 30, 10, 30, 50, 35, "star2", 0.7f},
                   Case{5, 0, 0, 0, 0, 5, "star3", 1.0f}, Case{4, 20, 10, 30, 50, 25, nullptr, -1},
                   Case{0, 20, 10, 30, 50, 20, nullptr, -1}}) {
        GameSetting::isFinish = k.goal;
        GameSetting::Current_Coins = k.coins;
        GameSetting::STAR1 = k.star1;
        GameSetting::STAR2 = k.star2;
        GameSetting::STAR3 = k.star3;
        for (auto* s : {bar->imgStar1.get(), bar->imgStar2.get(), bar->imgStar3.get()}) s->sprite = {};
        // An odd value that no case would produce, so finding it unchanged later proves that the
        // bar was not redrawn. The star pictures are emptied for the same purpose.
        bar->imgCoin->setFillAmount(0.123f);
        e->CaculatorCoins();
        EXPECT_EQ(GameSetting::Current_Coins, k.after) << k.goal;
        for (auto* s : {bar->imgStar1.get(), bar->imgStar2.get(), bar->imgStar3.get()})
            EXPECT_EQ(s->sprite.path == "StarFull", k.marked && s->gameObject()->name() == k.marked) << k.goal;
        if (k.fill >= 0) {
            EXPECT_FLOAT_EQ(bar->imgCoin->fillAmount(), k.fill) << k.goal;
            EXPECT_EQ(bar->txtCoins->text, std::to_string(k.after) + "/" + std::to_string(k.star1));
        } else {
            EXPECT_FLOAT_EQ(bar->imgCoin->fillAmount(), 0.123f) << "no redraw outside the coin goals";
        }
    }
}

// Code, level and upgrade choose the picture together. Code 5 is burger6 at level 12 but burrito_5
// at level 40, and at level 80 it has no picture. Larger codes carry their restaurant: 10005 is
// restaurant 3, 20009 is 4 and 50013 is 7.
TEST_F(Effects, FlightPictureByCodeLevelAndUpgrade) {
    struct Case {
        int level, code;
        const char* picture;  // "" keeps the template's
    };
    // Upgrades differ between neighbouring foods, so a picture built from the wrong one shows a
    // wrong Up folder, such as Up3 for hot dogs against Up2 for burgers.
    GameSetting::BurgerUp = 2;
    GameSetting::HotdogUp = 3;
    GameSetting::SodaUp = 1;
    GameSetting::FriedUp = 2;
    GameSetting::BurritoUp = 1;
    GameSetting::TacoUp = 2;
    GameSetting::NachoUp = 3;
    GameSetting::R3_BurritoUp = 2;
    GameSetting::R4_TacoUp = 3;
    GameSetting::R7_NachoUp = 1;
    const Case cases[] = {
        {12, 3, "Upgrade/Up2/burger4"},     {12, 1, "Upgrade/Up2/burger2"},
        {12, 6, ""},                        {12, 7, "Upgrade/Up3/hd7"},
        {12, 8, "Upgrade/Up1/soda"},        {12, 9, "Upgrade/Up2/fried"},
        {12, 5, "Upgrade/Up2/burger6"},     {40, 5, "Restaurant2/Up1/burrito_5"},
        {40, 9, "Restaurant2/Up2/taco_3"},  {40, 13, "Restaurant2/Up3/nacho"},
        {40, 12, ""},                       {40, 106, ""},
        {80, 10005, "Restaurant3/Up2/burrito_5"}, {130, 20009, "Restaurant4/Up3/taco_3"},
        {250, 50013, "Downloaded Map2/Restaurant7/Up1/nacho"}, {250, 50012, ""},
        {80, 5, ""},
        // The code tells restaurants 3 to 7 apart at any level, a restaurant-1 one included.
        {12, 10005, "Restaurant3/Up2/burrito_5"}, {12, 50013, "Downloaded Map2/Restaurant7/Up1/nacho"},
        {40, 20009, "Restaurant4/Up3/taco_3"},
    };
    for (const Case& k : cases) EXPECT_EQ(MoveOrder::pictureFor(k.code, k.level), k.picture) << k.level << "/" << k.code;

    // The template's own picture stays where no rule applies.
    GameSetting::Num_Levels = 40;
    eng::GameObject* drink = engine().resources().instantiate("OrderEffect2/Food12", background);
    EXPECT_EQ(drink->getComponent<eng::Image>()->sprite.path, "OrderEffect2/food12");
    EXPECT_EQ(drink->getComponent<MoveOrder>()->idFood, 12);
    eng::GameObject* taco = engine().resources().instantiate("OrderEffect4/Food9", background);
    // The template named Food9 holds the full code 20009, which is what lets the picture rule
    // recognise restaurant 4 at any level.
    EXPECT_EQ(taco->getComponent<MoveOrder>()->idFood, 20009);
}

// In its first frame the item moves under a new object named Parent. That holder travels in a
// straight line to the customer's position while the item hops in local coordinates inside it.
TEST_F(Effects, FlightReachesWhereTheCustomerStoodAndIsGone) {
    eng::GameObject* plate = background->createChild("Plate");
    plate->transform().localPosition = {-2, -3, 0};
    eng::GameObject* customer = make("Customer");
    customer->transform().localPosition = {4, 1, 0};
    eng::GameObject* item = engine().resources().instantiate("OrderEffect/Food3", {-2, -3, 0}, plate);
    eng::Ref<eng::GameObject> flight = item;
    item->getComponent<MoveOrder>()->_target = customer;
    frames(1);
    ASSERT_EQ(item->parent()->name(), "Parent");
    eng::Ref<eng::GameObject> holder = item->parent();
    customer->transform().localPosition = {8, 8, 0};  // walks on: the end point stays
    step(0.2);
    EXPECT_GT(item->transform().localPosition.y, 0.1f) << "hopping";
    step(0.25);
    // Both must still exist before the holder's position is read.
    ASSERT_TRUE(flight && holder);
    // The flight covers 6 units, from -2 to 4, in about half a second. After 0.45 s a linear path
    // is near -2 + 6 * 0.9 = 3.4, which is 0.6 short and within the tolerance.
    EXPECT_NEAR(holder->transform().position().x, 4, 0.7f) << "most of the way, linear";
    step(0.1);
    EXPECT_FALSE(flight);
    // The holder has to go with the item, or each flight would leave an empty object in the scene.
    EXPECT_FALSE(holder);
}

TEST_F(Effects, CupcakeGoesToTheLongestWaitFirstOfEqualsAndCountsDown) {
    eng::GameObject* button = make("CupCake");
    auto* cake = button->addComponent<CupCake>();
    cake->textNumber = button->addComponent<eng::Text>();
    frames(1);
    EXPECT_EQ(CupCake::numberCupCake, 5);
    EXPECT_EQ(cake->textNumber->text, "5");

    PlayerController* a = arrived(0);
    PlayerController* b = arrived(1);
    PlayerController* c = arrived(2);
    // Two equal longest waits and a short one. The first customer must win the tie, so a later one
    // replaces it only with a strictly longer wait.
    a->_timeLeft = 12;
    b->_timeLeft = 12;
    c->_timeLeft = 3;
    plat::Log::startCapture();
    eng::PointerEvent e;
    cake->onPointerClick(e);
    plat::Log::stopCapture();
    EXPECT_EQ(a->_timeLeft, 0.0f) << "the first of equal waits";
    EXPECT_EQ(b->_timeLeft, 12.0f);
    EXPECT_TRUE(plat::Log::contains("min=12"));
    EXPECT_EQ(CupCake::numberCupCake, 4);
    EXPECT_EQ(cake->textNumber->text, "4");
    // The stock is written to the settings as well as to the static and the label, and all three
    // must agree.
    EXPECT_EQ(plat::SettingsStore::current().getInt("numberCupCake", 0), 4);
    eng::GameObject* flight = button->findDescendant("FoodCupCake(Clone)");
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(flight->getComponent<MoveFoodCupCake>()->_target.get(), a->gameObject());
    // Taken before the flight starts, since its end point is the place where the customer stood at
    // the click.
    const eng::Vec3 stood = a->transform().position();
    frames(1);
    // The holder exists only after the flight's first frame, so its reference cannot be taken
    // earlier.
    eng::Ref<eng::GameObject> holder = flight->parent();
    step(0.45);
    ASSERT_TRUE(holder);
    EXPECT_NEAR(holder->transform().position().x, stood.x, 0.5f);
    step(0.1);
    EXPECT_FALSE(holder);
}

// The stock may run below zero, down to -1000: 0 becomes -1 and -999 becomes -1000, but at -1000
// the click does nothing. It also spends nothing when no customer has waited, as with a stock of
// 3.
TEST_F(Effects, CupcakeStockRules) {
    struct Case {
        int stock;
        float waited;
        int after;
    };
    eng::GameObject* button = make("CupCake");
    auto* cake = button->addComponent<CupCake>();
    frames(1);
    PlayerController* c = arrived(0);
    for (Case k : {Case{0, 4, -1}, Case{-999, 4, -1000}, Case{-1000, 4, -1000}, Case{3, 0, 3}}) {
        CupCake::numberCupCake = k.stock;
        c->_timeLeft = k.waited;
        cake->onPointerClick({});
        EXPECT_EQ(CupCake::numberCupCake, k.after) << k.stock;
        // An unchanged stock means the click was refused, and then the wait must be untouched too;
        // otherwise it drops to 0. No frame runs in between, so the values can be compared
        // exactly.
        EXPECT_EQ(c->_timeLeft, k.after == k.stock ? k.waited : 0.0f) << k.stock;
    }
}

// An activation starts its own 1.1 s hide, and switching the object off does not cancel it.
// Activations at 0 and 0.5 s therefore hide the object at 1.1 and again at 1.6 s.
TEST_F(Effects, HidesAreNeverCancelledAndSelfDestroyKeepsItsTime) {
    eng::GameObject* spark = make("Spark");
    spark->addComponent<StopEffect>();
    step(0.5);
    spark->setActive(false);
    spark->setActive(true);  // a second activation at 0.5 s
    step(0.55);
    EXPECT_TRUE(spark->activeSelf());
    step(0.1);
    EXPECT_FALSE(spark->activeSelf()) << "the first hide, at 1.1 s";
    // This third activation, at about 1.15 s, would hide the object only at about 2.25 s. The hide
    // seen at 1.6 s can thus come only from the second.
    spark->setActive(true);
    step(0.45);
    EXPECT_FALSE(spark->activeSelf()) << "the second hide, 1.1 s after the second activation";

    eng::GameObject* puff = make("Puff");
    puff->addComponent<eng::AudioSource>()->setVolume(0.2f);
    puff->addComponent<SelfDestroy>()->time = 0.75f;
    eng::Ref<eng::GameObject> alive = puff;
    frames(1);
    // The volume of 0.2 set above is replaced in the first frame, so a level set on the object
    // itself does not last.
    EXPECT_FLOAT_EQ(puff->getComponent<eng::AudioSource>()->volume(), 0.8f) << "the effect volume";
    // 0.7 s is just under the 0.75 s lifetime and the next 0.1 s pass it.
    step(0.7);
    EXPECT_TRUE(alive);
    step(0.1);
    EXPECT_FALSE(alive);
}

}  // namespace
