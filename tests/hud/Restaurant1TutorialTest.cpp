// The restaurant-1 kitchen tutorial played through pointer taps on the real level scenes of a fresh save.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/GameSetting.h"
#include "core/LevelQueries.h"
#include "core/SetData.h"
#include "dishes/ServingHandler.h"
#include "engine/Text.h"
#include "hud/TutorialController.h"
#include "level/HandPointer.h"
#include "level/LevelFixture.h"
#include "level/LevelPick.h"
#include "level/PlayerController.h"
#include "platform/Paths.h"
#include "scenes/LevelTemplates.h"
#include "stations/DragButton.h"
#include "support/LevelRun.h"
#include "support/Restaurant1TutorialBot.h"
#include "support/TutorialKeys.h"
#include "support/TutorialRings.h"

namespace {

namespace fs = std::filesystem;
using GS = GameSetting;
using TC = TutorialController;

// kLevel ends in a slash and takes a child's path; kPanel ends in a bare name and takes a panel
// number first, so kPanel + "2/btnPan1(Clone)" reaches a child of Tutorial2.
const std::string kLevel = "Canvas/GameController/";
const std::string kPanel = "Canvas/Tutorial/Tutorial";

// Opens levels against a real save store and drives them by tapping scene paths. A test stores the
// keys of lessons already done, calls open(), then taps and waits while it compares
// TC::CurrentStep, the visible panel and the saved keys. The step, the tutorial flag, the coins
// and the clock are static values that outlive a scene, so the order of storing, opening and
// tapping matters.
class Restaurant1Tutorial : public test::LevelFixture {
protected:
    Restaurant1Tutorial() {
        plat::Paths::setDataPath(fs::path(GAME_SOURCE_DIR) / "content");
        scenes::registerLevelTemplates(engine().resources());
        make("SetData")->addComponent<SetData>()->InitValue();
        store().deleteAll();  // a new player: no tutorial done
    }
    // The data path is static too, so it is emptied again once the test is over.
    ~Restaurant1Tutorial() override { plat::Paths::setDataPath({}); }

    // Level `n` as the map opens it, two frames in: the food set-up has created the tutorial, which chose its mode.
    void open(int n) {
        // Several tests open more than one level in a single run, so static level values are reset
        // before each one.
        resetLevelState();
        // The same seed at each opening makes the random draws repeatable, which the time limits
        // in the tests rely on.
        engine().random().seed(kSeed);
        // A failed assertion here returns from open() only; the calling test carries on with its
        // next line.
        ASSERT_EQ(LevelPick::prepare(n, LevelQueries::shared()), 3);
        startLevel(1);
        frames(2);
    }

    // The one shown panel's number, or -1.
    static int shownPanel() {
        // -2 marks more than one visible panel. With panels 4 and 5 active the value goes -1, 4,
        // -2, and further panels leave it at -2, so it never matches a step number. Null entries
        // and a missing controller count as nothing shown.
        int shown = -1;
        if (TC* t = TC::instance.get())
            for (std::size_t i = 0; i < t->Tutorial.size(); ++i)
                if (t->Tutorial[i] && t->Tutorial[i]->activeInHierarchy()) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    }
    // Only a negative result means that time ran out; 0 is a success, so a condition that already
    // holds passes at once.
    bool waitFor(const std::function<bool()>& done, double seconds = 30) { return secondsUntil(done, seconds) >= 0; }
    bool waitForStep(int step) {
        return waitFor([step] { return TC::CurrentStep == step; });
    }
    // Counts customers who have ordered and whose order banner is not hidden. The test is "at
    // least n", so extra customers do no harm.
    bool customerAtCounter(int n) {
        int at = 0;
        for (PlayerController* c : customers())
            if (c->isOrder && !c->hideOrderBanner) ++at;
        return at >= n;
    }

    // One row of a lesson script: either a tap or a wait, with the step that must hold afterwards.
    struct Action {
        std::string what;
        std::function<bool()> act;  // false: the action could not be done
        int step;                   // the step it leads to
    };
    // Runs the rows in order and stops at the first action that cannot be done, since later rows
    // build on its result. A wrong step or panel is only recorded and the script goes on, so one
    // run can report several mismatches. The two frames after an action give the tutorial time to
    // react before it is checked.
    void play(const std::vector<Action>& actions) {
        for (const Action& a : actions) {
            ASSERT_TRUE(a.act()) << a.what;
            frames(2);
            EXPECT_EQ(TC::CurrentStep, a.step) << a.what;
            EXPECT_EQ(test::ringsOffTheirTargets(engine(), find("Canvas/Tutorial")), "") << a.what;
            if (a.step != 3) {  // step 3 keeps panel 2
                EXPECT_EQ(shownPanel(), a.step) << a.what;
            }
        }
    }
    // The tap is deferred: the path is copied into the lambda and looked up only when play()
    // reaches the row. That lets a script name objects which do not exist yet when the list is
    // built, such as the pan's clone.
    std::function<bool()> tapping(const std::string& path) {
        return [this, path] { return tap(path); };
    }
};

TEST_F(Restaurant1Tutorial, DayOneStepsFollowTheTapsOnWhatEachPanelPointsAt) {
    open(1);
    ASSERT_TRUE(TC::isTutorial);
    EXPECT_FALSE(manage().goldPopup->activeSelf()) << "the tutorial presents level 1 itself";
    const std::string patty = kLevel + "Supplies/Item1", bun = kLevel + "Supplies/Item3";
    ServingHandler* firstPlate = manage().ListDish_Bugger[0]->getComponent<ServingHandler>();

    // Rows that expect the step already reached check that nothing advances too early: the patty
    // tapped at step 0 leaves it at 0. The waits at steps 4 and 5 also hold the script until the
    // next tap has a customer or a coin hand to act on. Steps 3, 7 and 9 arrive without a tap,
    // from cooking, an order and a refill.
    play({
        {"nothing yet", [] { return true; }, 0},
        {"the patty, not pointed at", tapping(patty), 0},
        {"the bun", tapping(bun), 1},
        {"the patty", tapping(patty), 2},
        {"the patty cooks", [this] { return waitForStep(3); }, 3},
        {"the cooked pan's copy", tapping(kPanel + "2/btnPan1(Clone)"), 4},
        {"the first customer comes", [this] { return waitFor([this] { return customerAtCounter(1); }); }, 4},
        {"the burger", tapping(kPanel + "4/btnDish1"), 5},
        {"the customer pays", [this] { return waitFor([this] { return find(kPanel + "5/handB5") != nullptr; }); }, 5},
        {"the hand on the coins", tapping(kPanel + "5/handB5"), 6},
        {"the second customer orders a drink", [this] { return waitForStep(7); }, 7},
        {"the drink", tapping(kPanel + "7/Coke"), 8},
        {"the glass refills", [this] { return waitForStep(9); }, 9},
    });
    EXPECT_EQ(findAny(kPanel + "2/Image/Text")->getComponent<eng::Text>()->text, "Tap on the wings.");
    EXPECT_EQ(firstPlate->idFood, 0) << "the served stand-in leaves no burger on the level's first plate";
    EXPECT_GT(GS::Current_Coins, 0) << "the first customer's coins were collected";

    ASSERT_TRUE(waitFor([] { return !TC::isTutorial; })) << "the third customer ends day 1";
    EXPECT_TRUE(customerAtCounter(1));
    EXPECT_TRUE(store().hasKey("TutorialDay1"));
    EXPECT_FALSE(TC::instance->gameObject()->activeSelf());

    // The second customer's coins came during the lesson and waited for a tap; now they go by themselves.
    auto pileShown = [this] {
        return std::any_of(manage().coins.begin(), manage().coins.end(), [](auto& c) { return shown(c); });
    };
    // Without this check a pile that was never shown would satisfy the wait below immediately.
    ASSERT_TRUE(pileShown());
    // The 30 s is only an upper limit; if it runs out, the negative result fails the lower bound
    // as well.
    const double waited = secondsUntil([&] { return !pileShown(); }, 30);
    EXPECT_GE(waited, 4.9);
    EXPECT_LE(waited, 5.1) << "5 s after the lesson ended";
}

// The tap on the copy moves the tutorial to step 4 in both passes; what differs is the pan. With a
// bun on a plate the patty leaves it and the cooked flag clears, without one both stay.
TEST_F(Restaurant1Tutorial, PressingTheCookedPansCopyWithNoPlateLeavesThePanItsCookedPatty) {
    for (bool plateFree : {true, false}) {
        SCOPED_TRACE(plateFree ? "a bun waits on a plate" : "no plate holds a bun");
        // The save is wiped in each pass so that level 1 opens with its lesson pending both times.
        store().deleteAll();
        open(1);
        ASSERT_TRUE(tap(kLevel + "Supplies/Item3"));
        ASSERT_TRUE(tap(kLevel + "Supplies/Item1"));
        ASSERT_TRUE(waitForStep(3));
        // The bun is taken away only now, because the lesson does not reach step 3 unless a bun
        // was tapped first.
        if (!plateFree) manage().SetState_ListDish_Bugger.set("Bugger0", 0);
        DragButton* pan = manage().Round_Pan[0]->getComponent<DragButton>();
        // The flag has to be set before the tap, or its later agreement with an empty pan would
        // prove nothing.
        ASSERT_TRUE(pan->MeatCompletel);
        ASSERT_TRUE(tap(kPanel + "2/btnPan1(Clone)"));
        frames(2);
        ASSERT_EQ(TC::CurrentStep, 4);
        const bool onPan = manage().SetState_Round_Pan.is("Meat0", 1);
        EXPECT_EQ(onPan, !plateFree);
        EXPECT_EQ(pan->MeatCompletel, onPan) << "the cooked flag follows the patty";
    }
}

TEST_F(Restaurant1Tutorial, DayTwoTeachesTheBinAndHoldsCustomersUntilItsEnd) {
    // Level 2 teaches its own lesson once day one is stored as done.
    store().setInt("TutorialDay1", 1);
    open(2);
    ASSERT_TRUE(TC::isTutorial);
    // Discarding takes two taps in quick succession: the first leaves step 12 in place, the
    // second, two frames later, leads to 13. The pause row uses the comma operator to advance 0.6
    // s and still report success.
    play({
        {"nothing yet", [] { return true; }, 10},
        {"the bun, not pointed at", tapping(kLevel + "Supplies/Item3"), 10},
        {"OK", tapping(kPanel + "10/btnOk"), 11},
        {"the burnt pan", tapping(kPanel + "11/btnPanT1"), 12},
        {"a moment to read", [this] { return step(0.6), true; }, 12},
        {"the plate once", tapping(kPanel + "12/btnDish1"), 12},
        {"the plate again at once", tapping(kPanel + "12/btnDish1"), 13},
    });
    EXPECT_TRUE(customers().empty()) << "no customer comes during day 2";
    // Read after the discard, so the comparison below covers only the closing tap.
    const int coins = GS::Current_Coins;
    ASSERT_TRUE(tap(kPanel + "13/btnOk"));
    EXPECT_FALSE(TC::isTutorial);
    EXPECT_TRUE(store().hasKey("TutorialDay2"));
    EXPECT_EQ(GS::Current_Coins, coins);
    EXPECT_TRUE(waitFor([this] { return !customers().empty(); }, 12)) << "customers come once it is closed";
}

TEST_F(Restaurant1Tutorial, EachInfoLevelShowsItsPanelAfterTheGoalPopupAndItsCloseStoresItsKey) {
    struct Case {
        int level, step;
        const char* key;
    };
    // The step doubles as the panel's number, so level 4 shows Tutorial14 and is closed by the
    // button inside it. Level 14 is absent because it has no panel.
    const Case cases[] = {{3, 20, "TutorialHotdog"},  {4, 14, "TutorialTimer"},           {5, 15, "TutorialHeart"},
                          {6, 21, "TutorialKetchup"}, {7, 22, "TutorialTomato"},          {8, 23, "TutorialFry"},
                          {9, 24, "TutorialLecture"}, {10, 17, "TutorialCustomerHungry"}, {11, 16, "TutorialGem"},
                          {12, 18, "TutorialItemBurn"}, {13, 25, "TutorialCheese"},       {15, 19, "TutorialBin"}};
    // Both day lessons are stored as done; with day one pending the goal popup would not come
    // first.
    store().setInt("TutorialDay1", 1);
    store().setInt("TutorialDay2", 1);
    for (const Case& c : cases) {
        open(c.level);
        ASSERT_TRUE(TC::isTutorial) << c.level;
        EXPECT_EQ(TC::CurrentStep, c.step) << c.level;
        EXPECT_EQ(shownPanel(), -1) << c.level << ": nothing shows while the goal popup is up";
        // The tap's own result is ignored, as only the unchanged step matters.
        tap(kLevel + "Supplies/Item3");  // through the goal popup's seconds the kitchen takes no tap
        EXPECT_EQ(TC::CurrentStep, c.step) << c.level;
        // Two panels at once would end this wait too, with -2, and then fail the exact comparison
        // that follows.
        ASSERT_TRUE(waitFor([] { return shownPanel() != -1; }, 8)) << c.level;
        EXPECT_EQ(shownPanel(), c.step) << c.level;
        // The clock is read with the panel already up, so the 2 s that follow fall entirely within
        // the lesson.
        const int clock = GS::TIME_LEVEL;
        step(2);
        EXPECT_TRUE(customers().empty()) << c.level;
        EXPECT_EQ(GS::TIME_LEVEL, clock) << c.level << ": the clock stands still";

        ASSERT_TRUE(tap(kPanel + std::to_string(c.step) + "/btnOk")) << c.level;
        EXPECT_FALSE(TC::isTutorial) << c.level;
        EXPECT_TRUE(store().hasKey(c.key)) << c.level;
        EXPECT_TRUE(waitFor([this] { return !customers().empty(); }, 12)) << c.level;
        store().deleteKey(c.key);  // level 13's key would keep the tutorial out of level 15
    }
}

TEST_F(Restaurant1Tutorial, AnInfoLevelOpenedBeforeDayOneIsDoneShowsItsPanelAtOnce) {
    // The goal popup stays hidden while day one is pending, so it never hands over to the panel.
    open(4);
    ASSERT_TRUE(TC::isTutorial);
    // Checked straight after the two frames of open(), with no wait as in the test above.
    EXPECT_EQ(shownPanel(), 14);
    ASSERT_TRUE(tap(kPanel + "14/btnOk"));
    EXPECT_FALSE(TC::isTutorial);
    EXPECT_TRUE(waitFor([this] { return !customers().empty(); }, 12));
}

TEST_F(Restaurant1Tutorial, LevelsWithoutAPendingTutorialHideIt) {
    struct Case {
        int level;
        const char* stored;  // "" for none
    };
    // Each level is paired with its own key, except level 14, which has nothing to teach even when
    // only day one is done.
    for (Case c : {Case{1, "TutorialDay1"}, Case{2, "TutorialDay2"}, Case{14, ""}, Case{5, "TutorialHeart"}}) {
        store().deleteAll();
        store().setInt("TutorialDay1", 1);
        // Testing the first character skips the store for an empty name.
        if (*c.stored) store().setInt(c.stored, 1);
        open(c.level);
        // The controller still exists on these levels; it is its object that is switched off.
        ASSERT_NE(TC::instance.get(), nullptr) << c.level;
        EXPECT_FALSE(TC::isTutorial) << c.level;
        EXPECT_FALSE(TC::instance->gameObject()->activeSelf()) << c.level;
    }
}

TEST_F(Restaurant1Tutorial, ThePanelsStandInsAndTheCoinHandSitOverWhatTheyStandFor) {
    open(1);
    TC& t = *TC::instance;
    auto at = [](const eng::GameObject* o) { return o->transform().position(); };
    // Compares x and y only, so a difference in depth between the overlay and the level is
    // accepted. A null object ends this one comparison, not the test.
    auto expectOver = [&](const eng::GameObject* o, const eng::GameObject* level, const char* what) {
        ASSERT_NE(o, nullptr) << what;
        ASSERT_NE(level, nullptr) << what;
        EXPECT_NEAR(at(o).x, at(level).x, 1e-3) << what;
        EXPECT_NEAR(at(o).y, at(level).y, 1e-3) << what;
    };
    // Index 3 holds the first slot's pile, so the piles are not numbered in slot order from 0.
    expectOver(t.handB5.get(), manage().coins[3].get(), "the coin hand over the first slot's pile");
    EXPECT_NE(t.handB5->getComponent<HandPointer>(), nullptr);
    expectOver(findAny(kPanel + "4/btnDish1"), manage().ListDish_Bugger[0].get(), "the served plate");
    expectOver(findAny(kPanel + "12/btnDish1"), manage().ListDish_Bugger[0].get(), "the discarded plate");
    expectOver(findAny(kPanel + "11/btnPanT1"), manage().Round_Pan[0].get(), "the burnt pan");
    expectOver(findAny(kPanel + "7/Coke"), manage().Coke1->find("Coke"), "the glass");
}

TEST_F(Restaurant1Tutorial, LeavingLevelOneHalfWayLeavesALaterLevelUnaffected) {
    // An empty map scene gives the leave button something to open.
    addScene(2, "SceneMap", [](eng::Scene&) {});
    open(1);
    // One tap brings the lesson to step 1, so the level is left with the tutorial flag on and a
    // step under way.
    ASSERT_TRUE(tap(kLevel + "Supplies/Item3"));
    ASSERT_EQ(TC::CurrentStep, 1);
    ASSERT_TRUE(tap(kLevel + "TopBar/btnPause")) << "pause is let through the tutorial";
    step(0.5);
    ASSERT_TRUE(tap(kLevel + "PopupPause/btnBackMap"));
    step(0.5);
    ASSERT_TRUE(tap(kLevel + "LostHeart/Panel/btnLeave"));
    ASSERT_TRUE(waitFor([this] { return find("Canvas/GameController") == nullptr; }, 10)) << "the map opened";

    // A returning player's customer-limited level, where no tutorial overlay is created.
    test::storeTutorialsDone(store());
    // open() is not used here: its resetLevelState() could clear the very values the abandoned
    // lesson may have left behind.
    ASSERT_EQ(LevelPick::prepare(6, LevelQueries::shared()), 3);
    startLevel(1);
    EXPECT_FALSE(TC::isTutorial);
    const int clock = GS::TIME_LEVEL;
    ASSERT_TRUE(waitFor([this] { return manage().CountCus >= 2; }, 40)) << "a second customer comes";
    // The clock counts down, so a smaller value means that time is passing.
    EXPECT_LT(GS::TIME_LEVEL, clock) << "the clock runs";
}

TEST_F(Restaurant1Tutorial, TheFollowerWinsLevelsOneAndTwoOnAFreshSave) {
    // The order matters, since the save is not wiped in between: winning level 1 stores the key
    // that lets level 2 start its lesson.
    for (int n : {1, 2}) {
        open(n);
        ASSERT_TRUE(TC::isTutorial) << n;
        test::Restaurant1TutorialBot bot(engine());
        const test::LevelOutcome r = test::playLevel(engine(), bot, 600);
        EXPECT_TRUE(r.won) << "level " << n << " in " << r.seconds << " s";
        EXPECT_TRUE(store().hasKey(n == 1 ? "TutorialDay1" : "TutorialDay2")) << n;
    }
}

}  // namespace
