// The headless player wins every level of the shipped database at one gesture per 0.3 s; ten levels a case, so
// that the cases run side by side.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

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

constexpr int kBlock = 10;

// The first level of each block of ten, a restaurant's blocks ending with its last level.
std::vector<int> blockStarts() {
    std::vector<int> starts;
    for (int r = 1; r <= RestaurantProfile::count; ++r) {
        const RestaurantProfile& p = *RestaurantProfile::of(r);
        for (int n = p.firstLevel; n <= p.lastLevel; n += kBlock) starts.push_back(n);
    }
    return starts;
}

class KitchenBotLevels : public test::LevelFixture, public ::testing::WithParamInterface<int> {
protected:
    KitchenBotLevels() {
        plat::Paths::setDataPath(fs::path(GAME_SOURCE_DIR) / "content");
        scenes::registerLevelTemplates(engine().resources());
        // A new player's upgrades and cook times, as the main menu loads them.
        make("SetData")->addComponent<SetData>()->InitValue();
    }
    ~KitchenBotLevels() override { plat::Paths::setDataPath({}); }

    // Level `n` as the map opens it, played by its kitchen's bot.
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

TEST_P(KitchenBotLevels, EveryLevelIsWonWithAStar) {
    const int first = GetParam();
    const int last = std::min(first + kBlock - 1, RestaurantProfile::forLevel(first)->lastLevel);
    for (int n = first; n <= last; ++n) {
        const test::LevelOutcome o = play(n);
        std::printf("level %3d  goal %2d  %s  stars %d  coins %4d  %5.0f s  %4d gestures\n", n, GameSetting::isFinish,
                    o.won ? "won " : "lost", o.stars, o.coins, o.seconds, o.gestures);
        EXPECT_TRUE(o.won) << "level " << n;
        EXPECT_GE(o.stars, 1) << "level " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Blocks, KitchenBotLevels, ::testing::ValuesIn(blockStarts()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             const int first = info.param;
                             const int last = std::min(first + kBlock - 1, RestaurantProfile::forLevel(first)->lastLevel);
                             return "Levels" + std::to_string(first) + "To" + std::to_string(last);
                         });

}  // namespace
