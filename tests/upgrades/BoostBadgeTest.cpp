// Boost start badges: shown and entering only with their boost, from 150 units left at height 595, with a star.
#include <gtest/gtest.h>

#include "core/GameConstan.h"
#include "hud/DoubleCoinAnimation.h"
#include "hud/NotFireAnimation.h"
#include "scenes/SceneTable.h"
#include "scenes/StarUpgradeTemplate.h"
#include "level/LevelFixture.h"
#include "support/Harness.h"

namespace {

using G = GameConstan;

// The boost flags are static and outlive a test, so the destructor clears them to keep a selected
// boost from leaking into the next one.
class BoostBadgeTest : public test::Harness {
protected:
    BoostBadgeTest() { scenes::registerTemplates(engine()); }
    ~BoostBadgeTest() override { G::notFire = G::doubleCoin = G::fastCooking = false; }
};

TEST_F(BoostBadgeTest, ABadgeEntersOnlyWithItsBoost) {
    struct Case {
        bool notFire, doubleCoin;
    };
    // Every combination of the two boosts is run, so one badge can't depend on the other's flag
    // unnoticed.
    for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(std::to_string(c.notFire) + std::to_string(c.doubleCoin));
        G::notFire = c.notFire;
        G::doubleCoin = c.doubleCoin;
        G::fastCooking = true;  // has no badge
        eng::GameObject* hud = make("Hud");
        eng::GameObject* noFire = hud->createChild("NotFire");
        // The two badges rest at different places, (0, 595) and (300, 400), and each is later
        // expected to come to a stop at its own.
        noFire->transform().localPosition = {0, 595, 0};
        noFire->addComponent<NotFireAnimation>();
        eng::GameObject* doubled = hud->createChild("DoubleCoin");
        doubled->transform().localPosition = {300, 400, 0};
        doubled->addComponent<DoubleCoinAnimation>();
        frames(1);
        EXPECT_EQ(noFire->activeSelf(), c.notFire);
        EXPECT_EQ(doubled->activeSelf(), c.doubleCoin);
        // After one frame the object may be active but is still scaled to zero, so being active
        // does not yet mean being visible.
        EXPECT_FLOAT_EQ(noFire->transform().localScale.x, 0);

        // At five seconds the badge has its full size but has not reached its resting x of 300.
        step(5.0);
        if (c.doubleCoin) {
            EXPECT_FLOAT_EQ(doubled->transform().localScale.x, 1);
            EXPECT_LT(doubled->transform().localPosition.x, 300) << "enters from the left";
        }
        // 150 / 400 = 0.375 s, so 0.38 s is just long enough for the badge to arrive and get its
        // star.
        step(0.38);  // 150 units at 400 a second
        if (c.notFire) {
            EXPECT_FLOAT_EQ(noFire->transform().localPosition.x, 0);
            EXPECT_NE(noFire->find("starUpgrade(Clone)"), nullptr);
        }
        // The lower badge gets 1.38 s of travel in total, enough for up to 552 units at the same
        // speed.
        step(1);
        if (c.doubleCoin) {
            EXPECT_FLOAT_EQ(doubled->transform().localPosition.x, 300);
            EXPECT_FLOAT_EQ(doubled->transform().localPosition.y, 400);
            EXPECT_NE(doubled->find("starUpgrade(Clone)"), nullptr);
        }
        // The old badges go before the next case creates its own, with one frame run in between.
        engine().destroy(hud);
        frames(1);
    }
}

}  // namespace

namespace {

// Runs the badges in a real level scene. The star template is registered here because the test
// looks for its clone under the badge.
class LevelBoostTest : public test::LevelFixture {
protected:
    LevelBoostTest() { scenes::registerStarUpgradeTemplate(engine().resources()); }
    ~LevelBoostTest() override { G::notFire = G::doubleCoin = G::fastCooking = false; }
};

// A boost selected in the level popup is spent by the level start and shows its badge in the kitchen.
TEST_F(LevelBoostTest, ASelectedBoostIsSpentOnceByTheLevelAndShowsItsBadge) {
    // Both boosts are in stock but one is selected, so the counts afterwards, 1 and 2, show that
    // an unselected boost is not spent.
    store().setInt("numberNotFire", 2);
    store().setInt("numberDoubleCoin", 2);
    G::notFire = true;
    startLevel(3);
    frames(1);
    EXPECT_EQ(G::GetNumberNotFire(), 1);
    EXPECT_EQ(G::GetNumberDoubleCoin(), 2);
    const char* noFire = "Canvas/GameController/NotFireBoost";
    EXPECT_TRUE(findAny(noFire)->activeSelf());
    EXPECT_FALSE(findAny("Canvas/GameController/DoubleCoinBoost")->activeSelf());
    // 280 / 400 = 0.7 s after the wait of 5 s makes 5.7 s, which leaves 0.1 s to spare.
    step(5.8);  // 5 s, then about 280 units at 400 a second
    EXPECT_NE(findAny(std::string(noFire) + "/starUpgrade(Clone)"), nullptr);
    EXPECT_FLOAT_EQ(findAny(noFire)->transform().localScale.x, 1);
}

}  // namespace
