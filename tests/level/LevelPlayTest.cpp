// A whole level of restaurant 1 in the real gameplay scene: customers come, order, wait, leave, and the goal decides.
#include <gtest/gtest.h>

#include "core/GameSetting.h"
#include "level/LevelFixture.h"
#include "scenes/LevelTemplates.h"
#include "support/Serving.h"

namespace {

class LevelPlay : public test::LevelFixture {
protected:
    LevelPlay() { scenes::registerLevelTemplates(engine().resources()); }

    // Serving as the kitchen would: every entry of every customer at the counter, one tap each.
    int serveWaiting() {
        int served = 0;
        for (PlayerController* c : customers()) {
            if (!test::waitsForFood(c)) continue;
            test::serveWhole(c);
            ++served;
        }
        return served;
    }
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
    startLevel(1);
    int served = 0;
    ASSERT_TRUE(stepUntil(90, [&] {
        served += serveWaiting();
        return shown(manage()._gameWin);
    })) << "served " << served;
    EXPECT_EQ(served, 2);
    EXPECT_EQ(GameManage::num_customer, 2);
    EXPECT_GE(GameSetting::Current_Coins, 4);
    EXPECT_FALSE(PlayerController::hungry);
}

TEST_F(LevelPlay, AnUnservedCustomerLosesANoCustomerLeftLevel) {
    GameSetting::CUS_NUM = 3;
    GameSetting::isFinish = 5;
    GameSetting::TIME_CUS = 8;
    startLevel(1);
    bool ordered = false;
    ASSERT_TRUE(stepUntil(90, [&] {
        for (PlayerController* c : customers()) ordered = ordered || c->isOrder;
        return shown(manage()._gameLose);
    }));
    EXPECT_TRUE(ordered) << "a customer reached the counter and showed its order";
    EXPECT_TRUE(PlayerController::hungry);
    frames(2);
    EXPECT_TRUE(customers().empty()) << "the lost screen clears the counter";
}

}  // namespace
