// The upgrade tutorial on restaurant 1's screen: its steps, the free second pan it buys, and its end.
#include <gtest/gtest.h>

#include "UpgradeFixture.h"
#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "upgrades/TutorialUpgrade.h"

namespace {

// Plays the upgrade tutorial through its step buttons on restaurant 1's loaded screen and checks
// the panels, the pan count, the wallet and the stored keys. The tests that run it set the static
// isTutorial flag before openScreen. The four panels are read as one string, so "0100" means that
// Tutorial1 is shown and also that the other three are hidden.
class TutorialUpgradeTest : public test::UpgradeFixture {
protected:
    std::string panelsShown() const {
        std::string out;
        for (int i = 0; i < 4; ++i) out += shown("Canvas/Tutorial/Tutorial" + std::to_string(i)) ? '1' : '0';
        return out;
    }
};

TEST_F(TutorialUpgradeTest, AFreshPlayerAtLevel5GetsTheFreePanAndFinishes) {
    TutorialUpgrade::isTutorial = true;
    setWallet(0, 3);
    openScreen(1, 5);
    EXPECT_EQ(panelsShown(), "1000");
    // A true result from tap does not mean that the tile was pressed: it is true here while the
    // popup stays shut.
    ASSERT_TRUE(tap("Canvas/Board/Round_Pan"));
    EXPECT_FALSE(shown("Canvas/PopupInfo")) << "the step's shade keeps other taps off";

    ASSERT_TRUE(tap("Canvas/Tutorial/Tutorial0/btnStep"));
    EXPECT_EQ(panelsShown(), "0100");
    ASSERT_TRUE(tap("Canvas/Tutorial/Tutorial1/btnStep"));
    // The second step's button opens the pan's popup, which gets this time to slide in.
    step(0.2);
    EXPECT_EQ(panelsShown(), "0010");
    EXPECT_TRUE(shown("Canvas/PopupInfo"));
    ASSERT_TRUE(tap("Canvas/Tutorial/Tutorial2/btnStep"));
    EXPECT_EQ(panelsShown(), "0001");
    EXPECT_EQ(GameSetting::Round_Pan_Num, 2) << "bought with no coins";
    EXPECT_EQ(GameConstan::GetCoin(), 0);
    step(1);
    ASSERT_TRUE(tap("Canvas/Tutorial/Tutorial3/btnStep"));
    // The end has three marks: the flag is cleared, the key is stored as 1 and the whole tutorial
    // object is hidden.
    EXPECT_FALSE(TutorialUpgrade::isTutorial);
    EXPECT_EQ(store().getInt("TutorialUpgrade"), 1);
    EXPECT_FALSE(shown("Canvas/Tutorial"));
}

TEST_F(TutorialUpgradeTest, ASecondRunOverALockedPanBuysNothing) {
    // The player closed the game on the last panel: the second pan is owned, the tutorial runs again, and the
    // pan's next rank (450 coins and a gem) unlocks only at level 11.
    store().setInt("Pan1", 2);
    // Stored level 2 and cook time 6 are the pair that buying the second pan leaves behind.
    store().setInt("TimeMeat", 6);
    TutorialUpgrade::isTutorial = true;
    // More than the next rank's 450 coins and one gem, so an unchanged wallet shows that the lock
    // stopped the purchase, not a short balance.
    setWallet(1000, 5);
    openScreen(1, 5);
    ASSERT_TRUE(shown("Canvas/Board/Round_Pan/Lock"));
    ASSERT_TRUE(tap("Canvas/Tutorial/Tutorial0/btnStep"));
    ASSERT_TRUE(tap("Canvas/Tutorial/Tutorial1/btnStep"));
    step(0.2);
    EXPECT_FALSE(shown("Canvas/PopupInfo")) << "a locked tile opens no popup";
    ASSERT_TRUE(tap("Canvas/Tutorial/Tutorial2/btnStep"));
    step(1);
    EXPECT_EQ(GameSetting::Round_Pan_Num, 2);
    EXPECT_EQ(store().getInt("Pan1"), 2);
    EXPECT_EQ(store().getInt("TimeMeat"), 6) << "the cook time is never stored from an unfilled popup";
    EXPECT_EQ(GameConstan::GetCoin(), 1000);
    EXPECT_EQ(GameConstan::GetGem(), 5);
    ASSERT_TRUE(tap("Canvas/Tutorial/Tutorial3/btnStep"));
    EXPECT_EQ(store().getInt("TutorialUpgrade"), 1);
}

TEST_F(TutorialUpgradeTest, WithoutTheFlagNothingShowsAndStepsShowOnePanel) {
    openScreen(1, 5);
    EXPECT_EQ(panelsShown(), "0000");
    auto* tutorial = findAny("Canvas/Tutorial")->getComponent<TutorialUpgrade>();
    tutorial->SetStep(2);
    EXPECT_EQ(panelsShown(), "0010");
    // The step number is kept even when out of range: currentStep becomes 7 while panel 2 from the
    // call before stays up.
    tutorial->SetStep(7);
    EXPECT_EQ(TutorialUpgrade::currentStep, 7);
    EXPECT_EQ(panelsShown(), "0010") << "a step outside 0 to 3 changes no panel";
    EXPECT_FALSE(store().hasKey("TutorialUpgrade"));
}

}  // namespace
