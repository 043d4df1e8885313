// The level's interfaces to the screens above it: a station's press in a real level scene reaches whatever top bar
// and tutorial are plugged in, here stand-ins that know only those interfaces.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/GameSetting.h"
#include "engine/Behaviour.h"
#include "engine/Text.h"
#include "hud/TopBar.h"
#include "hud/TutorialController.h"
#include "level/LevelFixture.h"
#include "level/LevelTopBar.h"
#include "level/TutorialState.h"
#include "stations/DragButton.h"

namespace {

using GS = GameSetting;

class RecordingTopBar : public eng::Behaviour<RecordingTopBar, LevelTopBar> {
public:
    std::vector<std::string> calls;

    void updateProcess() override { calls.push_back("updateProcess"); }
    void updateProcessTimer() override { calls.push_back("updateProcessTimer"); }
    void updateProgressCoin() override { calls.push_back("updateProgressCoin"); }
    void updateProgressGem() override { calls.push_back("updateProgressGem"); }
    void updateProgressHeart() override { calls.push_back("updateProgressHeart"); }
    void updateProcessXP(int xp) override { calls.push_back("updateProcessXP " + std::to_string(xp)); }
};

class RecordingTutorial : public eng::Behaviour<RecordingTutorial, LevelTutorial> {
public:
    std::vector<int> steps;

    void SetStep(int step) override { steps.push_back(step); }
    void FinishTutorial(std::string_view) override {}
};

class LevelHooksTest : public test::LevelFixture {
protected:
    ~LevelHooksTest() override { TutorialState<1>::isTutorial = false; }

    DragButton& roundPan(int i) { return *manage().Round_Pan[static_cast<std::size_t>(i)]->getComponent<DragButton>(); }
    // A round pan whose patty burnt and waits for the bin.
    void burntPan(int i) {
        roundPan(i).burn = true;
        DragButton::isBurnt = true;
        manage().SetState_Round_Pan.set("Meat" + std::to_string(i), 1);
        manage().Meat[static_cast<std::size_t>(i)]->gameObject()->setActive(true);
    }
};

TEST_F(LevelHooksTest, TheLevelScenesOwnTopBarPlugsItselfIn) {
    startLevel(1);
    frames(1);
    ASSERT_NE(TopBar::instance.get(), nullptr);
    EXPECT_EQ(LevelTopBar::plugged.get(), TopBar::instance.get());
    EXPECT_EQ(&TutorialController::isTutorial, &TutorialState<1>::isTutorial) << "one flag under the tutorial's name";
}

TEST_F(LevelHooksTest, AStationsPressReachesThePluggedTopBarAndTutorial) {
    startLevel(1);
    frames(1);
    stopArrivals();
    auto* bar = make("StandInTopBar")->addComponent<RecordingTopBar>();
    bar->txtCoins = make("StandInCoins")->addComponent<eng::Text>();
    LevelTopBar::plugged = bar;
    auto* lesson = make("StandInTutorial")->addComponent<RecordingTutorial>();
    TutorialState<1>::plugged = lesson;

    // A burnt patty into the bin costs the bin's coins on the bar.
    burntPan(0);
    GS::Current_Coins = 10;
    roundPan(0).press();
    EXPECT_EQ(bar->calls, std::vector<std::string>{"updateProcessXP -3"});
    EXPECT_EQ(bar->txtCoins->text, "7/" + std::to_string(GS::STAR1));
    EXPECT_TRUE(lesson->steps.empty()) << "no tutorial runs";

    // While restaurant 1's tutorial runs, the bun and the patty move it on.
    TutorialState<1>::isTutorial = true;
    ASSERT_TRUE(tap("Canvas/GameController/Supplies/Item3"));
    ASSERT_TRUE(tap("Canvas/GameController/Supplies/Item1"));
    EXPECT_EQ(lesson->steps, (std::vector<int>{1, 2}));
}

}  // namespace
