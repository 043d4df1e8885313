// The popup utilities and the developer reset.
#include <gtest/gtest.h>

#include "MapFixture.h"
#include "engine/Engine.h"
#include "map/ClosePopup.h"
#include "map/ResetGame.h"
#include "map/TimerLife.h"
#include "map/ZoomImage.h"

namespace {

using test::MapFixture;

// Runs the small popup components on bare objects, stepping time by hand to see their scale and
// lifetime, and checks that the developer reset clears the store so that the next map starts with
// first-visit values. Apart from the reset's map, no scene content is needed.
class PopupUtilitiesTest : public MapFixture {};

TEST_F(PopupUtilitiesTest, APressClosesAClosePopupWhichGrowsFromZeroWhenShownAgain) {
    eng::GameObject* popup = make("Popup");
    popup->addComponent<ClosePopup>()->closePopup();
    step(0.25);
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(popup->transform().localScale, (eng::Vec3{0, 0, 0}));
    popup->setActive(true);
    step(0.25);
    EXPECT_NEAR(popup->transform().localScale.x, 1, 1e-4);
}

TEST_F(PopupUtilitiesTest, ZoomPulsesAtEveryShowingAndTimerLifeRemovesItsObject) {
    eng::GameObject* pulse = make("Pulse");
    pulse->addComponent<ZoomImage>();
    step(0.25);
    // Caught near the top of the pulse, at 1.05; another 0.3 s brings the scale back to 1.
    EXPECT_NEAR(pulse->transform().localScale.x, 1.05, 1e-3);
    step(0.3);
    EXPECT_NEAR(pulse->transform().localScale.x, 1, 1e-4);

    for (float time : {0.0f, 0.5f}) {
        eng::GameObject* o = make("Timed");
        o->addComponent<TimerLife>()->time = time;
        // The reference turns false once the object is destroyed, where the raw pointer would
        // dangle.
        eng::Ref<eng::GameObject> alive(o);
        frames(1);
        // With time 0 the object is gone after two frames; with 0.5 it must outlive the first
        // frame.
        if (time > 0) {
            EXPECT_TRUE(alive);
            step(0.5);
        }
        frames(1);
        EXPECT_FALSE(alive) << time;
    }
}

TEST_F(PopupUtilitiesTest, TheDeveloperResetLeavesNothingAndTheNextMapStartsFresh) {
    store().setInt("PlayerCoins", 500);
    store().setInt("PlayerGems1", 40);
    store().setInt("PlayerHeart", 1);
    store().setInt("Levels", 90);
    store().setString("sTimeDelayheart", "1");
    make("Reset")->addComponent<ResetGame>()->ReSetgame();
    for (const char* key : {"PlayerCoins", "PlayerGems1", "PlayerHeart", "Levels", "sTimeDelayheart"})
        EXPECT_FALSE(store().hasKey(key)) << key;
    // None of the seeded values may return: 0 coins, not 500, and five lives, not 1.
    openMap(1);
    EXPECT_EQ(bar()->txtCoins->text, "0");
    EXPECT_EQ(bar()->txtGems->text, "3");
    EXPECT_EQ(GameConstan::GetHeart(), 5);
    EXPECT_TRUE(button(1)->unlock);
    EXPECT_FALSE(button(2)->unlock);
}

}  // namespace
