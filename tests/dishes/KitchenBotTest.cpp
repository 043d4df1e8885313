// The headless player wins every level of the shipped database at one gesture per 0.3 s, one restaurant a case.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "core/GameSetting.h"
#include "core/LevelQueries.h"
#include "core/RestaurantProfile.h"
#include "core/SetData.h"
#include "level/LevelFixture.h"
#include "level/LevelPick.h"
#include "platform/Paths.h"
#include "scenes/LevelTemplates.h"
#include "support/KitchenBots.h"
#include "support/LevelRun.h"

namespace {

namespace fs = std::filesystem;

class KitchenBotLevels : public test::LevelFixture, public ::testing::WithParamInterface<int> {
protected:
    KitchenBotLevels() {
        plat::Paths::setDataPath(fs::path(GAME_SOURCE_DIR) / "content");
        scenes::registerLevelTemplates(engine().resources());
        // A new player's upgrades and cook times, as the main menu loads them.
        make("SetData")->addComponent<SetData>()->InitValue();
    }
    ~KitchenBotLevels() override { plat::Paths::setDataPath({}); }

    // Level `n` as the map opens it, played by the bot.
    test::LevelOutcome play(int n) {
        resetLevelState();
        // Each level's customers come from the same draws whatever the levels before it drew (a won screen
        // draws its bonus kind and its stars' spins).
        engine().random().seed(kSeed);
        const RestaurantProfile& r = *RestaurantProfile::forLevel(n);
        EXPECT_EQ(LevelPick::prepare(n, LevelQueries::shared()), r.gameplayScene);
        startLevel(r.number);
        const auto bot = test::botFor(engine());
        return test::playLevel(engine(), *bot, 600);
    }
};

TEST_P(KitchenBotLevels, EveryLevelOfTheRestaurantIsWonWithAStar) {
    const RestaurantProfile& r = *RestaurantProfile::of(GetParam());
    for (int n = r.firstLevel; n <= r.lastLevel; ++n) {
        const test::LevelOutcome o = play(n);
        std::printf("level %3d  goal %2d  %s  stars %d  coins %4d  %5.0f s  %4d gestures\n", n, GameSetting::isFinish,
                    o.won ? "won " : "lost", o.stars, o.coins, o.seconds, o.gestures);
        EXPECT_TRUE(o.won) << "level " << n;
        EXPECT_GE(o.stars, 1) << "level " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Restaurants, KitchenBotLevels, ::testing::Range(1, RestaurantProfile::count + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Restaurant" + std::to_string(info.param);
                         });

}  // namespace

namespace {
class KitchenBotOne : public KitchenBotLevels {};
TEST_F(KitchenBotOne, Level) {
    const char* n = std::getenv("BOT_LEVEL");
    if (!n) GTEST_SKIP();
    const test::LevelOutcome o = play(std::atoi(n));
    std::printf("%s stars %d coins %d %.0f s\n", o.won ? "won" : "lost", o.stars, o.coins, o.seconds);
}
}  // namespace
