// A whole level of restaurant 1 in the real gameplay scene: customers come, order, wait, leave, and the goal decides.
#include <gtest/gtest.h>

#include "core/GameSetting.h"
#include "level/CoinsEffect.h"
#include "level/LevelFixture.h"
#include "scenes/LevelTemplates.h"
#include "support/LevelRun.h"
#include "support/Restaurant1Bot.h"

namespace {

// Plays levels from start to result: a bot or plain waiting drives the frames until the won or
// lost screen shows, and the tests then check the counters left behind. Completion popups and coin
// piles are checked in the same started scene. The goal values are static and must be set before
// startLevel.
class LevelPlay : public test::LevelFixture {
protected:
    // Runs after the base constructor, so these templates are registered after the plain
    // customers.
    LevelPlay() { scenes::registerLevelTemplates(engine().resources()); }

    // Counts 60 frames to a second, so 90 seconds allow 5400 frames. The condition is tested
    // before each frame and once more after the last, so one that already holds costs no frame and
    // one met in the final frame still counts.
    bool stepUntil(double seconds, const std::function<bool()>& done) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
};

TEST_F(LevelPlay, ServedCustomersWinACustomerLimitedLevel) {
    GameSetting::CUS_NUM = 2;
    GameSetting::STAR1 = 4;  // two quick tips of 3
    GameSetting::TimeMeat = GameSetting::TimeSausage = GameSetting::TimeSoda = 7;
    startLevel(1);
    // The kitchen worked and the items served by taps and drags only.
    test::Restaurant1Bot bot(engine());
    const test::LevelOutcome played = test::playLevel(engine(), bot, 180);
    // A lost or unfinished level stops here, with the time and gestures used, because the checks
    // below describe a won one.
    ASSERT_TRUE(played.won) << played.seconds << " s, " << played.gestures << " gestures";
    EXPECT_TRUE(shown(manage()._gameWin));
    EXPECT_EQ(GameManage::num_customer, 2);
    EXPECT_GE(GameSetting::Current_Coins, 4);
    EXPECT_FALSE(PlayerController::hungry);
}

TEST_F(LevelPlay, AnUnservedCustomerLosesANoCustomerLeftLevel) {
    GameSetting::CUS_NUM = 3;
    GameSetting::isFinish = 5;
    // A short patience makes the unserved customers give up well within the 90 seconds allowed.
    GameSetting::TIME_CUS = 8;
    startLevel(1);
    bool ordered = false;
    ASSERT_TRUE(stepUntil(90, [&] {
        // The order is recorded on every frame, because the customers may be gone once the lost
        // screen is up.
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
        // The path uses the instance's own name, which can differ from the template's, for example
        // by a "(Clone)" ending.
        ASSERT_TRUE(tap(std::string("Canvas/GameController/") + popup->name() + "/Panel/btnGreat")) << path;
        // Gives the popup time to close before its state is read.
        step(0.3);
        EXPECT_FALSE(popup->activeSelf()) << path;
    }
    EXPECT_FALSE(manage().coinsBanked) << "without the won screen nothing goes on";

    // Over the won screen, closing it lets the continue path bank the level's coins.
    manage()._gameWin->setActive(true);
    eng::GameObject* popup = engine().resources().instantiate("Prefab/Congratualation", manage().gameObject());
    frames(1);
    ASSERT_TRUE(tap(std::string("Canvas/GameController/") + popup->name() + "/Panel/btnGreat"));
    EXPECT_TRUE(manage().coinsBanked);
}

TEST_F(LevelPlay, EachPileFreesItsOwnSlotAndTheTutorialHandHoldsTheFirstSlotsPile) {
    for (int restaurant : {1, 4}) {
        startLevel(restaurant);
        for (int i = 0; i < 4; ++i) {
            auto* lo = manage().slot(i);
            auto* coins = lo->Coins->getComponent<CoinsEffect>();
            ASSERT_NE(coins, nullptr);
            // The id ties a pile to its slot, so collecting the pile with id 2 must concern slot 2
            // and no other.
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
