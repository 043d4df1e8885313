// A player that reads only the screen: it decides on the frames the window's renderer draws offscreen, with the
// headless players' rules, at their pace and through the pointer, and wins one level of each kitchen flow.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "OffscreenFrame.h"
#include "ScreenSight.h"
#include "core/GameSetting.h"
#include "core/LevelQueries.h"
#include "core/RestaurantProfile.h"
#include "core/SetData.h"
#include "level/LevelFixture.h"
#include "level/LevelPick.h"
#include "platform/Paths.h"
#include "scenes/LevelTemplates.h"
#include "support/LevelRun.h"
#include "support/BurritoBot.h"
#include "support/Restaurant1Bot.h"

namespace {

namespace fs = std::filesystem;

class ScreenPlay : public test::LevelFixture, public ::testing::WithParamInterface<int> {
protected:
    ScreenPlay() {
        plat::Paths::setDataPath(fs::path(GAME_SOURCE_DIR) / "content");
        scenes::registerLevelTemplates(engine().resources());
        // A new player's upgrades and cook times, as the main menu loads them.
        make("SetData")->addComponent<SetData>()->InitValue();
    }
    ~ScreenPlay() override { plat::Paths::setDataPath({}); }
};

TEST_P(ScreenPlay, LevelIsWonWithAStarFromThePixelsAlone) {
    const int n = GetParam();
    engine().random().seed(kSeed);
    const RestaurantProfile& r = *RestaurantProfile::forLevel(n);
    ASSERT_EQ(LevelPick::prepare(n, LevelQueries::shared()), r.gameplayScene);
    startLevel(r.number);
    // A third of the reference window: every picture still spans tens of pixels.
    test::OffscreenFrame frame(640, 360, fs::path(GAME_SOURCE_DIR) / "content/art");
    auto sight = std::make_unique<test::ScreenSight>(engine(), frame);
    test::ScreenSight& seen = *sight;
    std::unique_ptr<test::KitchenBot> player;
    if (r.number == 1) player = std::make_unique<test::Restaurant1Bot>(engine(), std::move(sight));
    else player = std::make_unique<test::BurritoBot>(engine(), std::move(sight));
    // A glance every tenth of a second while there is nothing to do; each glance draws a frame.
    player->setIdleLookGap(0.1);
    const test::LevelOutcome o = test::playLevel(engine(), *player, 600);
    std::printf("level %3d  goal %2d  %s  stars %d  coins %4d  %5.0f s  %4d gestures\n", n, GameSetting::isFinish,
                o.won ? "won " : "lost", o.stars, o.coins, o.seconds, o.gestures);
    // What the stand-in pictures do not tell apart, for whoever draws them.
    const std::vector<std::string> alike = seen.alike();
    for (std::size_t i = 0; i < alike.size() && i < 6; ++i) std::printf("  drawn alike: %s\n", alike[i].c_str());
    if (alike.size() > 6) std::printf("  and %zu more pairs drawn alike\n", alike.size() - 6);
    if (!o.won) frame.grab(engine()).save("/tmp/screenplay-" + std::to_string(n) + ".png");
    EXPECT_TRUE(o.won);
    EXPECT_GE(o.stars, 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, ScreenPlay, ::testing::Values(2, 14, 33, 75, 165));

}  // namespace
