// The headless player wins every restaurant-1 level of the shipped database at one gesture per 0.3 s.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "core/GameSetting.h"
#include "core/LevelQueries.h"
#include "core/SetData.h"
#include "level/LevelFixture.h"
#include "level/LevelPick.h"
#include "platform/Paths.h"
#include "scenes/LevelTemplates.h"
#include "support/LevelRun.h"
#include "support/Restaurant1Bot.h"

namespace {

namespace fs = std::filesystem;

class KitchenBotLevels : public test::LevelFixture {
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
        EXPECT_EQ(LevelPick::prepare(n, LevelQueries::shared()), 3);
        startLevel(1);
        test::Restaurant1Bot bot(engine());
        return test::playLevel(engine(), bot, 600);
    }
};

TEST_F(KitchenBotLevels, EveryRestaurantOneLevelIsWonWithAStar) {
    for (int n = 1; n <= 30; ++n) {
        const test::LevelOutcome r = play(n);
        std::printf("level %2d  goal %2d  %s  stars %d  coins %4d  %5.0f s  %4d gestures\n", n, GameSetting::isFinish,
                    r.won ? "won " : "lost", r.stars, r.coins, r.seconds, r.gestures);
        EXPECT_TRUE(r.won) << "level " << n;
        EXPECT_GE(r.stars, 1) << "level " << n;
    }
}

}  // namespace
