// A whole level of restaurant 1 in the real gameplay scene: customers come, order, wait, leave, and the goal decides.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameSetting.h"
#include "level/CoinsEffect.h"
#include "level/LevelFixture.h"
#include "scenes/LevelTemplates.h"
#include "support/LevelRun.h"
#include "support/Restaurant1Bot.h"

namespace {

// Runs whole levels in the real gameplay scene, some worked by a bot and one with nobody serving,
// and checks the end screen, the coin flight, the popups and the coin piles of the slots. A
// level's goal lies in static GameSetting fields, so a test that needs its own goal writes it
// before startLevel, which runs the scene's activation at once. From there time moves only when
// the test steps frames, and the result is read from the GameManage of the loaded scene.
class LevelPlay : public test::LevelFixture {
protected:
    // Runs before the test body, so the templates are registered by the time startLevel loads a
    // scene that uses them.
    LevelPlay() { scenes::registerLevelTemplates(engine().resources()); }

    // Counts 60 frames to a second, so 90 seconds allow at most 5400 frames. The condition is
    // tested before each frame, and one that already holds costs no frame.
    bool stepUntil(double seconds, const std::function<bool()>& done) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            frames(1);
        }
        // The loop ends on a frame whose result was not tested yet, hence one last look.
        return done();
    }
};

TEST_F(LevelPlay, ServedCustomersWinACustomerLimitedLevel) {
    GameSetting::CUS_NUM = 2;
    // One tip of 3 falls short of 4 and two make 6, so the tips reach the goal only when both
    // customers give one.
    GameSetting::STAR1 = 4;  // two quick tips of 3
    GameSetting::TimeMeat = GameSetting::TimeSausage = GameSetting::TimeSoda = 7;
    startLevel(1);
    // The kitchen worked and the items served by taps and drags only.
    test::Restaurant1Bot bot(engine());
    const test::LevelOutcome played = test::playLevel(engine(), bot, 180);
    ASSERT_TRUE(played.won) << played.seconds << " s, " << played.gestures << " gestures";
    EXPECT_TRUE(shown(manage()._gameWin));
    EXPECT_EQ(GameManage::num_customer, 2);
    EXPECT_GE(GameSetting::Current_Coins, 4);
    EXPECT_FALSE(PlayerController::hungry);
}

TEST_F(LevelPlay, TheTopBarShrinksBackAfterEveryCoinPileThatFliesToIt) {
    // The coin flight pops the bar and removes itself before the bar has shrunk back.
    GameSetting::CUS_NUM = 3;
    GameSetting::STAR1 = 6;
    GameSetting::TimeMeat = GameSetting::TimeSausage = GameSetting::TimeSoda = 7;
    startLevel(1);
    eng::GameObject* bar = manage().slot(0)->Coins->getComponent<CoinsEffect>()->Topbar.get();
    ASSERT_NE(bar, nullptr);
    test::Restaurant1Bot bot(engine());
    float widest = 1;
    int framesMagnified = 0, longestMagnified = 0;
    // At most 10800 frames, or 180 seconds, and it stops as soon as either end screen shows. The
    // bot acts before the frame, so its gesture is handled in that same frame.
    for (int i = 0; i < 180 * 60 && !shown(manage()._gameWin) && !shown(manage()._gameLose); ++i) {
        bot.beforeFrame();
        frames(1);
        const float scale = bar->transform().localScale.x;
        widest = std::max(widest, scale);
        // Length of the current unbroken run above normal size. A pop of 40 frames, a rest and a
        // pop of 30 leave 40 as the longest, since the count falls to 0 in between; the 0.001
        // margin ignores float residue.
        framesMagnified = scale > 1.001f ? framesMagnified + 1 : 0;
        longestMagnified = std::max(longestMagnified, framesMagnified);
    }
    ASSERT_TRUE(shown(manage()._gameWin));
    // A pile may still be flying when the won screen appears. Two more seconds let its pop end
    // before the scale is compared with exactly 1.
    step(2);
    EXPECT_GT(widest, 1.4f) << "a pile flew and popped the bar";
    EXPECT_LT(longestMagnified, 3 * 60) << "each pop shrinks back within its flight";
    EXPECT_FLOAT_EQ(bar->transform().localScale.x, 1);
    EXPECT_FLOAT_EQ(bar->transform().localScale.y, 1);
}

TEST_F(LevelPlay, AnUnservedCustomerLosesANoCustomerLeftLevel) {
    GameSetting::CUS_NUM = 3;
    GameSetting::isFinish = 5;
    GameSetting::TIME_CUS = 8;
    startLevel(1);
    bool ordered = false;
    ASSERT_TRUE(stepUntil(90, [&] {
        // Latched over all frames, because the customers that ordered may be gone by the time the
        // lost screen shows.
        for (PlayerController* c : customers()) ordered = ordered || c->isOrder;
        return shown(manage()._gameLose);
    }));
    EXPECT_TRUE(ordered) << "a customer reached the counter and showed its order";
    EXPECT_TRUE(PlayerController::hungry);
    frames(2);
    EXPECT_TRUE(customers().empty()) << "the lost screen clears the counter";
}

TEST_F(LevelPlay, RestaurantCompletionPopupsCloseOnTheirButton) {
    startLevel(1);
    const char* paths[] = {"Prefab/Congratualation",  "Prefab/Congratualation2", "Prefab/Congratualation3",
                           "Prefab/Congratualation4", "Prefab/Congratualation5", "Prefab/Congratualation6"};
    for (const char* path : paths) {
        eng::GameObject* popup = engine().resources().instantiate(path, manage().gameObject());
        ASSERT_NE(popup, nullptr) << path;
        frames(1);
        // The path uses the instance's own name, which need not equal the last part of the
        // template's path.
        ASSERT_TRUE(tap(std::string("Canvas/GameController/") + popup->name() + "/Panel/btnGreat")) << path;
        step(0.3);
        EXPECT_FALSE(popup->activeSelf()) << path;
    }
    // Six closes without the won screen must leave this flag down; otherwise the last check below
    // would prove nothing.
    EXPECT_FALSE(manage().coinsBanked) << "without the won screen nothing goes on";

    // Over the won screen, closing it lets the continue path bank the level's coins.
    manage()._gameWin->setActive(true);
    eng::GameObject* popup = engine().resources().instantiate("Prefab/Congratualation", manage().gameObject());
    frames(1);
    ASSERT_TRUE(tap(std::string("Canvas/GameController/") + popup->name() + "/Panel/btnGreat"));
    EXPECT_TRUE(manage().coinsBanked);
}

TEST_F(LevelPlay, EachPileFreesItsOwnSlotAndTheTutorialHandHoldsTheFirstSlotsPile) {
    // The second pass loads another scene, so manage() is asked again for each slot and no pointer
    // is kept from the first pass.
    for (int restaurant : {1, 4}) {
        startLevel(restaurant);
        for (int i = 0; i < 4; ++i) {
            auto* lo = manage().slot(i);
            auto* coins = lo->Coins->getComponent<CoinsEffect>();
            ASSERT_NE(coins, nullptr);
            EXPECT_EQ(coins->id, i) << "restaurant " << restaurant;
            EXPECT_NE(coins->Topbar.get(), nullptr);
        }
        if (restaurant == 1) {
            // The tutorial's hand collects coins[3] (its template's test checks the hand sits over it).
            EXPECT_EQ(manage().coins[3].get(), manage().slot(0)->Coins.get());
        }
    }
}

}  // namespace
