// The upgrade tutorial on restaurant 1's screen: its steps, the free second pan it buys, and its end.
#include <gtest/gtest.h>

#include "UpgradeFixture.h"
#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "upgrades/TutorialUpgrade.h"

namespace {

class TutorialUpgradeTest : public test::UpgradeFixture {
protected:
    // Gives one digit per panel, with panel 0 first: "0100" means that just Tutorial1 is shown. A
    // single comparison thus also catches two panels shown at once.
    std::string panelsShown() const {
        std::string out;
        for (int i = 0; i < 4; ++i) out += shown("Canvas/Tutorial/Tutorial" + std::to_string(i)) ? '1' : '0';
        return out;
    }
};

TEST_F(TutorialUpgradeTest, AFreshPlayerAtLevel5GetsTheFreePanAndFinishes) {
    // The flag is set before the screen opens, because the first panel is expected right after the
    // opening frame.
    TutorialUpgrade::isTutorial = true;
    // With no coins in the wallet, the purchase in the third step can succeed only if the pan is
    // free.
    setWallet(0, 3);
    openScreen(1, 5);
    EXPECT_EQ(panelsShown(), "1000");
    // The tap itself reports success, so the check that the popup stayed closed is what shows the
    // tile did not react.
    ASSERT_TRUE(tap("Canvas/Board/Round_Pan"));
    EXPECT_FALSE(shown("Canvas/PopupInfo")) << "the step's shade keeps other taps off";

    ASSERT_TRUE(tap("Canvas/Tutorial/Tutorial0/btnStep"));
    EXPECT_EQ(panelsShown(), "0100");
    ASSERT_TRUE(tap("Canvas/Tutorial/Tutorial1/btnStep"));
    // The same 0.2 s that pressTile() allows for the popup to slide in.
    step(0.2);
    EXPECT_EQ(panelsShown(), "0010");
    EXPECT_TRUE(shown("Canvas/PopupInfo"));
    ASSERT_TRUE(tap("Canvas/Tutorial/Tutorial2/btnStep"));
    EXPECT_EQ(panelsShown(), "0001");
    EXPECT_EQ(GameSetting::Round_Pan_Num, 2) << "bought with no coins";
    EXPECT_EQ(GameConstan::GetCoin(), 0);
    step(1);
    ASSERT_TRUE(tap("Canvas/Tutorial/Tutorial3/btnStep"));
    EXPECT_FALSE(TutorialUpgrade::isTutorial);
    EXPECT_EQ(store().getInt("TutorialUpgrade"), 1);
    EXPECT_FALSE(shown("Canvas/Tutorial"));
}

TEST_F(TutorialUpgradeTest, WithoutTheFlagNothingShowsAndStepsShowOnePanel) {
    // The fixture's constructor has cleared isTutorial, so no step panel may appear.
    openScreen(1, 5);
    EXPECT_EQ(panelsShown(), "0000");
    auto* tutorial = findAny("Canvas/Tutorial")->getComponent<TutorialUpgrade>();
    tutorial->SetStep(2);
    EXPECT_EQ(panelsShown(), "0010");
    // The step number is still stored in currentStep, though panel 2 stays up. The fixture's
    // destructor sets it back to 0.
    tutorial->SetStep(7);
    EXPECT_EQ(TutorialUpgrade::currentStep, 7);
    EXPECT_EQ(panelsShown(), "0010") << "a step outside 0 to 3 changes no panel";
    // Changing steps by hand must not record the tutorial as done.
    EXPECT_FALSE(store().hasKey("TutorialUpgrade"));
}

}  // namespace
