// The lost screen and the buy-more offer: why the level failed, one life per loss, Replay, the map, the prices.
#include <string>

#include "HudFixture.h"
#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "hud/GameLost.h"
#include "hud/NeedBuyCus.h"
#include "map/HeartControl.h"
#include "map/LoadData.h"

namespace test {
namespace {

using GS = GameSetting;

// Drives the popups that end a failed level: the loss screen and the offer that sells more time or
// customers. The tests set static fields of GameSetting, start a level, activate a popup or call
// CheckGameOver, and then read back icons, texts, lives and gems. The statics outlive a scene
// reload while the scene's objects do not, so lost() and offer() look their component up afresh at
// each call. SetUp gives five lives and keeps customers and the goal popup out of the way.
class LostScreenTest : public HudFixture {
protected:
    void SetUp() override {
        setLives(5);
        startLevel();
        stopArrivals();
        manage().goldPopup->setActive(false);
    }
    GameLost& lost() { return *manage()._gameLose->getComponent<GameLost>(); }
    NeedBuyCus& offer(bool time) { return *(time ? manage()._CusBuyTime : manage()._CusBuy)->getComponent<NeedBuyCus>(); }
};

// The four flags follow from two facts: whether the goal has a rule and whether it was broken.
// Goal 1 has no rule and shows error alone. Goal 8 has a rule that held, so typeError, notErro and
// error show. Goal 5 broke its rule, so only typeError and isError show.
TEST_F(LostScreenTest, ItShowsWhichPartOfTheGoalFailed) {
    struct Case {
        int type;
        bool ruleBroken;
        const char* counterIcon;
        const char* ruleIcon;  // nullptr: no rule row
    };
    const Case cases[] = {
        {1, false, "Icon/coin", nullptr},         {2, false, "Icon/coin", nullptr},
        {3, false, "Icon/heart", nullptr},        {10, false, "Icon/heart", nullptr},
        {4, false, "Icon/dish-spoon", nullptr},   {5, true, "Icon/coin", "Icon/no-angry"},
        {8, false, "Icon/coin", "Icon/no-angry"}, {6, true, "Icon/coin", "Icon/no-fire"},
        {11, false, "Icon/coin", "Icon/no-fire"}, {7, true, "Icon/coin", "Icon/icontr"},
        {9, false, "Icon/coin", "Icon/icontr"},   {12, true, "Icon/dish-spoon", "Icon/icontr"},
        {13, false, "Icon/heart", "Icon/no-angry"}, {14, true, "Icon/dish-spoon", "Icon/no-angry"},
        {15, false, "Icon/heart", "Icon/icontr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "goal type " << c.type << (c.ruleBroken ? " broken" : " short"));
        GS::isFinish = c.type;
        startLevel();
        GameLost::errorPlay = c.ruleBroken;  // set where the breach happens, after the level start
        manage()._gameLose->setActive(true);
        GameLost& l = lost();
        EXPECT_EQ(spriteOf(l.iconTypeLv), c.counterIcon);
        EXPECT_EQ(shownNow(l.typeError), c.ruleIcon != nullptr);
        if (c.ruleIcon) { EXPECT_EQ(spriteOf(l.iconTypeError), c.ruleIcon); }
        EXPECT_EQ(shownNow(l.isError), c.ruleBroken);
        EXPECT_EQ(shownNow(l.notErro), c.ruleIcon && !c.ruleBroken);
        EXPECT_EQ(shownNow(l.error), !c.ruleBroken);
    }
}

// Activating the popup is what charges the loss, so activating it again while it is up must change
// nothing: five lives become four and the stored count becomes one. The debt of 15 coins is raised
// to 0 in the counter itself, not just in the text.
TEST_F(LostScreenTest, EachLossCostsOneLifeCountsOnceAndShowsNoNegativeCoins) {
    GS::Current_Coins = -15;
    manage()._gameLose->setActive(true);
    manage()._gameLose->setActive(true);  // the goal check shows it again every frame
    frames(30);
    EXPECT_EQ(GameConstan::GetHeart(), 4);
    EXPECT_EQ(store().getInt("indextGameLost"), 1);
    EXPECT_EQ(GS::Current_Coins, 0);
    EXPECT_EQ(textOf(lost().txtConis), "0");
    EXPECT_FLOAT_EQ(lost().LoadBar->fillAmount(), 0.0f);
    EXPECT_EQ(textOf(lost().txtBarCoins), "0/50");
    EXPECT_EQ(GS::_gameState, GameState::isGameover);
    EXPECT_EQ(GameLost::intance.get(), &lost());
    step(2.0);
    EXPECT_EQ(lost().heart->transform().localScale, eng::Vec3{}) << "the life has flown away";

    // A new level start arms the popup again, so this loss is charged too and four lives become
    // three. The 25 coins are half of the goal's 50, hence the half-filled bar.
    startLevel();
    GS::Current_Coins = 25;
    manage()._gameLose->setActive(true);
    EXPECT_EQ(store().getInt("indextGameLost"), 2);
    EXPECT_EQ(GameConstan::GetHeart(), 3);
    EXPECT_FLOAT_EQ(lost().LoadBar->fillAmount(), 0.5f);
}

TEST_F(LostScreenTest, ReplayReloadsTheLevelAtOnceWithoutAMapAndWithNoLifeLeftOpensTheLifePopup) {
    LoadData::instance = nullptr;  // no map has run (desktop --level, tests)
    GS::CUS_NUM = 3;  // as the offer left it
    manage()._gameLose->setActive(true);
    GameLost::errorPlay = true;
    setLives(0);
    eng::GameObject* lifePopup = lost().buyHeart.get();
    ASSERT_NE(lifePopup, nullptr);
    EXPECT_EQ(lifePopup->name(), "LostHeart");
    // The address of GameManage marks a reload: the same pointer a frame later means the scene
    // stayed, a different one means it was built anew.
    GameManage* before = &manage();
    lost().Replay();
    EXPECT_TRUE(shownNow(lifePopup));
    lifePopup->setActive(false);
    frames(1);
    EXPECT_EQ(&manage(), before) << "no reload without a life";

    setLives(1);
    // Time is frozen by hand to prove that Replay itself sets it running. It must also clear
    // errorPlay, a static that would otherwise carry the broken rule over into the next loss.
    engine().time().timeScale = 0;
    lost().Replay();
    EXPECT_FALSE(GameLost::errorPlay);
    EXPECT_EQ(engine().time().timeScale, 1.0f);
    EXPECT_EQ(GS::_gameState, GameState::isPlaying);
    frames(1);
    EXPECT_NE(&manage(), before) << "the gameplay scene was loaded anew";
    EXPECT_EQ(GameConstan::GetHeart(), 1) << "a replay costs no life";
    EXPECT_FALSE(shown(manage()._gameLose));
}

TEST_F(LostScreenTest, BackMapGoesToTheMapOfTheLevelBehindTheLoadingOverlay) {
    struct Case {
        int level;
        const char* map;
    };
    // Levels 160 and 161 lie on either side of the change of maps. Level 30 comes last to show
    // that the choice follows the level, not the map opened just before.
    for (Case c : {Case{160, "SceneMap"}, Case{161, "Map2"}, Case{30, "SceneMap"}}) {
        SCOPED_TRACE(c.level);
        GS::Num_Levels = c.level;
        startLevel(c.level > 160 ? 5 : 1);
        manage()._gameLose->setActive(true);
        GameLost::errorPlay = true;
        // Lowered first, so that only BackMap can have raised it.
        HeartControl::isHeartAnimation = false;
        lost().BackMap();
        EXPECT_FALSE(GameLost::errorPlay);
        EXPECT_TRUE(HeartControl::isHeartAnimation) << "the map shows the life going";
        EXPECT_NE(manage().gameObject()->root()->find("Loading(Clone)"), nullptr);
        // The map becomes active about three seconds after the call: not yet at 2.9 s, but by 3.2
        // s.
        step(2.9);
        EXPECT_NE(engine().activeSceneName(), c.map);
        step(0.3);
        EXPECT_EQ(engine().activeSceneName(), c.map);
    }
}

TEST_F(LostScreenTest, TheOfferCostsTwoGemsAndTooFewChangeNothing) {
    struct Case {
        bool time;
        int gems;
    };
    for (bool time : {false, true}) {
        for (int gems = 0; gems <= 3; ++gems) {
            SCOPED_TRACE(testing::Message() << (time ? "time" : "customers") << " offer with " << gems << " gems");
            GS::isFinish = time ? 2 : 1;
            startLevel();
            stopArrivals();
            manage().goldPopup->setActive(false);
            setGems(gems);
            // Both limits are used up whichever offer is wanted, so the goal type alone decides
            // which popup CheckGameOver opens: time for goal 2, customers for goal 1.
            GS::TIME_LEVEL = 0;
            GameManage::num_customer = GS::CUS_NUM;
            manage().CheckGameOver();
            NeedBuyCus& n = offer(time);
            ASSERT_TRUE(shown(n.gameObject()));
            EXPECT_EQ(textOf(n.txtSpoon), std::to_string(gems));
            EXPECT_EQ(textOf(n.txtCoins), "0/50");
            EXPECT_EQ(GS::_gameState, GameState::isPause);
            if (time) manage().NeedTimeBuy();
            else manage().NeedCusbuy();
            // Two gems are exactly enough. With 3 gems one is left and play resumes; with 1 gem
            // the count stays 1, the offer stays up and the level stays paused.
            const bool bought = gems >= 2;
            EXPECT_EQ(GameConstan::GetGem(), bought ? gems - 2 : gems);
            EXPECT_EQ(shown(n.gameObject()), !bought);
            EXPECT_EQ(GS::_gameState, bought ? GameState::isPlaying : GameState::isPause);
            if (bought) { EXPECT_EQ(time ? GS::TIME_LEVEL : GS::CUS_NUM, time ? 30 : 3); }
        }
    }
}

// Quit hands over to the loss screen, which charges the life as any loss does. Nothing raised
// errorPlay, so goal 14 counts as short with its rule kept, and both error and notErro show.
TEST_F(LostScreenTest, DecliningTheOfferShowsTheGoalsIconAndLosesTheLevel) {
    GS::isFinish = 14;
    startLevel();
    stopArrivals();
    manage()._CusBuy->setActive(true);
    frames(1);
    EXPECT_EQ(spriteOf(offer(false).icon), "Icon/dish-spoon");
    offer(false).Quit();
    EXPECT_TRUE(shown(manage()._gameLose));
    EXPECT_FALSE(shown(manage()._CusBuy));
    EXPECT_EQ(GameConstan::GetHeart(), 4);
    EXPECT_TRUE(shownNow(lost().error));
    EXPECT_TRUE(shownNow(lost().notErro));
}

}  // namespace
}  // namespace test
