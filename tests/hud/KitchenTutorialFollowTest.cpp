// A new player who does what the tutorial panels point at finishes both days of every restaurant 2 to 7, then
// plays the rest of each level and wins it.
#include <gtest/gtest.h>

#include <filesystem>

#include "HudFixture.h"
#include "core/LevelQueries.h"
#include "core/RestaurantProfile.h"
#include "core/SetData.h"
#include "engine/UiLayout.h"
#include "hud/KitchenTutorials.h"
#include "level/LevelPick.h"
#include "platform/Paths.h"
#include "support/KitchenBots.h"
#include "support/LevelRun.h"
#include "support/TutorialFollower.h"

namespace test {
namespace {

namespace fs = std::filesystem;

class KitchenTutorialFollow : public HudFixture {
protected:
    KitchenTutorialFollow() {
        plat::Paths::setDataPath(fs::path(GAME_SOURCE_DIR) / "content");
        make("SetData")->addComponent<SetData>()->InitValue();
    }
    ~KitchenTutorialFollow() override { plat::Paths::setDataPath({}); }

    // Plays level n from a fresh start, doing what the panels ask at a player's pace; the gestures it took, or
    // -1 when the tutorial still runs after `limit` seconds.
    int follow(int n, double limit) {
        resetLevelState();
        EXPECT_GT(LevelPick::prepare(n, LevelQueries::shared()), 0);
        const int r = RestaurantProfile::restaurantOf(n);
        startLevel(r);
        frames(2);
        const eng::GameObject* overlay = findAny("Canvas/GameController/Supplies/TutorialRes" + std::to_string(r));
        if (!overlay || !KitchenTutorials::anyRunning()) return -1;
        int gestures = 0;
        for (double t = 0; t < limit && KitchenTutorials::anyRunning();) {
            const TutorialGesture g = TutorialFollower::next(*overlay);
            if (!g.from) {
                frames(1);
                t += kFrame;
                continue;
            }
            const eng::Vec2 from = eng::UiLayout::screenCenter(g.from->transform());
            if (g.to)
                drag(from, eng::UiLayout::screenCenter(g.to->transform()));
            else
                tap(from);
            ++gestures;
            step(0.3);
            t += 0.3;
        }
        return KitchenTutorials::anyRunning() ? -1 : gestures;
    }
};

TEST_F(KitchenTutorialFollow, DoingWhatThePanelsPointAtFinishesBothDays) {
    for (int r = 2; r <= RestaurantProfile::count; ++r) {
        const RestaurantProfile& p = *RestaurantProfile::of(r);
        SCOPED_TRACE(testing::Message() << "restaurant " << r);
        store().deleteKey(p.tutorialDay1);
        store().deleteKey(p.tutorialDay2);
        // Each gesture the panels ask for moves the lesson on, none is wasted: restaurant 2's day 1 has seven
        // (plate, burrito, cheese, chilli, pan, salad, serve), the others' six; every day 2 has five.
        const int dayOne = r == 2 ? 7 : 6;
        for (int n : {p.firstLevel, p.day2Level}) {
            SCOPED_TRACE(testing::Message() << "level " << n);
            engine().random().seed(kSeed);
            ASSERT_EQ(follow(n, 90), n == p.firstLevel ? dayOne : 5) << "-1: following the panels does not finish";
            // The level goes on as any other, and the kitchen's bot wins it.
            std::unique_ptr<KitchenBot> bot = botFor(engine());
            const LevelOutcome o = playLevel(engine(), *bot, 600);
            EXPECT_TRUE(o.won);
        }
        EXPECT_TRUE(store().hasKey(p.tutorialDay1));
        EXPECT_TRUE(store().hasKey(p.tutorialDay2));
    }
}

}  // namespace
}  // namespace test
