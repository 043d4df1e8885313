// The rating popup's text, reward and continuation, and the review prompts' counter.
#include <gtest/gtest.h>

#include <string>

#include "core/GameConstan.h"
#include "core/MyReviewHider.h"
#include "core/MyReviewLink.h"
#include "core/RatingManager.h"
#include "core/myReview.h"
#include "engine/Text.h"
#include "level/GameManage.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "scenes/SceneTable.h"
#include "support/Harness.h"
#include "support/TutorialKeys.h"

namespace {

// Opens the rating popup in a kitchen scene and checks what it shows, what it pays and how it
// closes, then follows the separate review counter over several runs. The reward amounts travel as
// property list text: config() builds it, the tests store it under KEY_CONTENT_PLIST, and the
// popup reads it when it starts. That text and showRateStand must therefore be set before
// openRating() is called.
std::string config(const std::string& gems, const std::string& coins) {
    return "<plist><dict><key>numberGemReward</key><string>" + gems +
           "</string><key>numberCoinReward</key><string>" + coins + "</string></dict></plist>";
}

class RatingPromptTest : public test::Harness {
protected:
    RatingPromptTest() {
        scenes::registerScenes(engine());
        test::storeTutorialsDone(store());  // a returning player: no tutorial covers the kitchen
        store().setString("rateText", "Rate for a reward");
        store().setString("rateTextStand", "Please rate");
        store().setString("KEY_CONTENT_PLIST", config("2", "100"));
    }
    // showRateStand is static, so a test that turned it on would otherwise change the popup in
    // later tests.
    ~RatingPromptTest() override { RatingManager::showRateStand = false; }
    plat::SettingsStore& store() { return plat::SettingsStore::current(); }

    // A kitchen; the popup is made under its level controller, as the controller does.
    RatingManager* openRating(bool wonScreenShown) {
        loadScene(3);
        // The level controller comes with the scene, so the scene has to be loaded first. If it or
        // the popup is missing the result is null, and the callers assert on that before they use
        // it.
        GameManage* manage = GameManage::instance.get();
        if (!manage) return nullptr;
        // Set before the popup is made, so the popup finds the won screen in the wanted state from
        // its beginning.
        manage->_gameWin->setActive(wonScreenShown);
        eng::GameObject* popup = engine().resources().instantiate("Prefab/Rating", manage->gameObject());
        return popup ? popup->getComponent<RatingManager>() : nullptr;
    }
};

TEST_F(RatingPromptTest, TheTextAndRewardFollowTheVariantAndTheConfiguration) {
    struct Case {
        bool stand;
        std::string content;
        const char* text;
        int gems, coins;
    };
    // The stand variant pays nothing even though the configuration offers 2 and 100. Each amount
    // is parsed on its own: "two" gives 0 gems but leaves the 100 coins. The parse is strict,
    // since " 7" with its leading space gives 0, where std::stoi would return 7.
    const Case cases[] = {
        {false, config("2", "100"), "Rate for a reward", 2, 100},
        {true, config("2", "100"), "Please rate", 0, 0},
        {false, config("two", "100"), "Rate for a reward", 0, 100},
        {false, config("", " 7"), "Rate for a reward", 0, 0},
        {false, "<plist><dict/></plist>", "Rate for a reward", 0, 0},
        {false, "not a configuration", "Rate for a reward", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        RatingManager::showRateStand = c.stand;
        store().setString("KEY_CONTENT_PLIST", c.content);
        RatingManager* rating = openRating(false);
        ASSERT_NE(rating, nullptr);
        EXPECT_EQ(rating->TextRate->text, c.text);
        EXPECT_EQ(rating->NumberAddGem, c.gems);
        EXPECT_EQ(rating->numberAddCoin, c.coins);
    }
}

TEST_F(RatingPromptTest, RatingPaysAndMarksTheGameRatedWhileClosingPaysNothingAndBothShrinkAwayOnRealTime) {
    struct Case {
        const char* button;
        bool won;
        // With their keys deleted the player has 3 gems and 0 coins. Rating adds the configured 2
        // and 100, giving 5 and 100; closing leaves 3 and 0.
        int gems, coins;
        bool rated;
    };
    const Case cases[] = {
        {"Panel/btnRate", true, 3 + 2, 100, true},
        {"Panel/btnRate", false, 3 + 2, 100, true},
        {"Panel/btnClose", true, 3, 0, false},
        {"Panel/btnClose", false, 3, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.won ? " after a win" : " elsewhere"));
        // An earlier row may have marked the game as rated, which would hide whether this row
        // does.
        store().deleteKey("isAlreadyRateGame");
        RatingManager* rating = openRating(c.won);
        ASSERT_NE(rating, nullptr);
        // After the won screen has paid its own star bonus.
        store().deleteKey("PlayerGems1");
        store().deleteKey("PlayerCoins");
        frames(1);
        ASSERT_TRUE(tap("Canvas/GameController/Rating(Clone)/" + std::string(c.button)));
        // The reward is paid at the tap, while the popup is still active and only beginning to
        // shrink.
        EXPECT_TRUE(rating->gameObject()->activeSelf());
        EXPECT_EQ(GameConstan::GetGem(), c.gems);
        EXPECT_EQ(GameConstan::GetCoin(), c.coins);
        EXPECT_EQ(store().hasKey("isAlreadyRateGame"), c.rated);

        // With game time stopped, a close that ran on scaled time would never finish. The scale
        // returns to 1 afterwards because the next row uses the same engine.
        engine().time().timeScale = 0;  // the close runs on real time
        step(0.25);
        engine().time().timeScale = 1;
        EXPECT_FALSE(rating->gameObject()->activeSelf());
    }
}

// A double click pays once: the second click lands while the popup shrinks away.
TEST_F(RatingPromptTest, AClosingPopupTakesNoSecondClick) {
    for (const char* second : {"Panel/btnRate", "Panel/btnClose"}) {
        SCOPED_TRACE(second);
        // Fixed starting amounts make a double payment visible: one payment gives 7 gems and 200
        // coins, two would give 9 and 300.
        store().setInt("PlayerGems1", 5);
        store().setInt("PlayerCoins", 100);
        RatingManager* rating = openRating(false);
        ASSERT_NE(rating, nullptr);
        frames(1);
        const std::string popup = "Canvas/GameController/Rating(Clone)/";
        ASSERT_TRUE(tap(popup + "Panel/btnRate"));
        // Follows the first tap with no frame in between. Its result is not checked, since only
        // the balance matters.
        tap(popup + second);
        EXPECT_EQ(GameConstan::GetGem(), 5 + 2);
        EXPECT_EQ(GameConstan::GetCoin(), 100 + 100);
        step(0.3);
        EXPECT_FALSE(rating->gameObject()->activeSelf());
    }
}

TEST_F(RatingPromptTest, TheReviewCounterAsksOnTheThirdRunAndTheLinkHidesThePromptForGood) {
    plat::Log::startCapture();
    // Each row is one run, with the counter value it leaves behind. The counter goes 1, 2, 3; the
    // request is made on reaching 3, and the fourth run leaves it at 3 and reports the review as
    // given.
    const struct {
        int stored;
        const char* log;
    } runs[] = {{1, "IOS Review Not Yet Given"},
                {2, "IOS Review Not Yet Given"},
                {3, "Native iOS review request wasn't performed due to incompatible platform."},
                {3, "IOS Review Already Given"}};
    for (const auto& run : runs) {
        // Without this, a message from an earlier run would satisfy the check for the current one.
        plat::Log::clearCapture();
        make("Review")->addComponent<myReview>();
        frames(1);
        EXPECT_EQ(store().getInt("AlreadyReviewed"), run.stored);
        EXPECT_TRUE(plat::Log::contains(run.log)) << run.log;
    }

    // The main menu's prompt: visible until the link is followed, then hidden at every later start.
    loadScene(1);
    frames(1);
    ASSERT_NE(find("Canvas/btnReview"), nullptr) << "still shown at 3";
    ASSERT_TRUE(tap("Canvas/btnReview"));
    frames(1);
    // Following the link stores 5, a value the counting above does not reach because it stops at
    // 3. That lets the menu tell a followed link from a review that was merely asked for.
    EXPECT_EQ(store().getInt("AlreadyReviewed"), 5);
    EXPECT_EQ(find("Canvas/btnReview"), nullptr);

    loadScene(1);
    frames(1);
    EXPECT_EQ(find("Canvas/btnReview"), nullptr);
    EXPECT_EQ(find("Canvas/ReviewLink"), nullptr);
    EXPECT_EQ(store().getInt("AlreadyReviewed"), 5) << "the counter leaves the followed link alone";
    plat::Log::stopCapture();
}

}  // namespace
