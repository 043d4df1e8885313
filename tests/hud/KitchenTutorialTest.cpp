// The kitchen tutorials of restaurants 2 to 7 on a fresh save: each day played through the pointer, step by step,
// with its panels letting through only what they point at; the day choice per level; a tutorial left half way.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "core/GameSetting.h"
#include "core/LevelQueries.h"
#include "core/RestaurantProfile.h"
#include "core/SetData.h"
#include "dishes/ServingHandler.h"
#include "engine/UiLayout.h"
#include "hud/KitchenTutorials.h"
#include "hud/PauseGameControll.h"
#include "level/LevelPick.h"
#include "platform/Paths.h"
#include "stations/BurritoStation.h"
#include "support/TutorialRings.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using GS = GameSetting;

const std::string kRoot = "Canvas/GameController/";

// The statics of one restaurant's tutorial class.
struct Statics {
    bool& running;
    int& step;
};

Statics statics(int restaurant) {
    switch (restaurant) {
    case 2: return {TutorialRes2::isTutorial, TutorialRes2::CurrentStep};
    case 3: return {TutorialRes3::isTutorial, TutorialRes3::CurrentStep};
    case 4: return {TutorialRes4::isTutorial, TutorialRes4::CurrentStep};
    case 5: return {TutorialRes5::isTutorial, TutorialRes5::CurrentStep};
    case 6: return {TutorialRes6::isTutorial, TutorialRes6::CurrentStep};
    default: return {TutorialRes7::isTutorial, TutorialRes7::CurrentStep};
    }
}

// One thing the player does, and the step the tutorial is at after it.
struct Action {
    enum Kind { Tap, Drag, Wait, Serve } kind;
    std::string path;  // below the level controller; for panel objects, below the overlay ("@Tutorial9/btnDish1")
    std::string onto;  // where a drag ends
    int step;          // after the action; for Serve, the code the customer must be waiting for
};

Action tap(std::string path, int step) { return {Action::Tap, std::move(path), {}, step}; }
Action drag(std::string from, std::string to, int step) { return {Action::Drag, std::move(from), std::move(to), step}; }
Action waitFor(int step) { return {Action::Wait, {}, {}, step}; }
Action serve(std::string plate, int code) { return {Action::Serve, std::move(plate), {}, code}; }

// Each day as a player follows it. The first tap of each day goes to what the panel does not point at and must
// change nothing.
std::vector<Action> dayOne(int r) {
    const int code = RestaurantProfile::of(r)->codeBase + 2;
    if (r == 2)
        return {tap("Supplies/Item5", 0),
                tap("Supplies/btnDish2Supply", 1),
                tap("Supplies/Item5", 2),
                waitFor(3),
                tap("Supplies/Item1", 4),
                waitFor(5),
                tap("Supplies/Item7", 6),
                waitFor(7),
                tap("@Tutorial6/btnPan1(Clone)", 8),
                drag("Supplies/btnSalad", "Plates/btnDish1", 9),
                serve("@Tutorial9/btnDish1", code)};
    std::vector<Action> day{tap("Supplies/Item5", 0), tap("Supplies/btnDish2Supply", 1), tap("Supplies/Item5", 2),
                            waitFor(3), tap("Supplies/Item1", 4)};
    // Restaurants 5 to 7 melt the cheese on the pan first.
    if (RestaurantProfile::of(r)->flow == KitchenFlow::CheeseOnPan) day.push_back(waitFor(5));
    day.push_back(tap("@Tutorial4/btnPan1(Clone)", 6));
    day.push_back(drag("Supplies/btnSalad", "Plates/btnDish1", 7));
    day.push_back(serve("@Tutorial7/btnDish1", code));
    return day;
}

std::vector<Action> dayTwo(int r) {
    const int code = RestaurantProfile::of(r)->codeBase + 7;
    if (r == 2)
        return {tap("Supplies/Item2", 10),
                tap("Supplies/Item2/btnDishSupply", 11),
                tap("Supplies/Item2", 12),
                waitFor(13),
                tap("Pans/btnPanSquare1", 14),
                drag("Supplies/btnTaco", "Plates/btnDish2", 16),
                serve("@Tutorial16/btnDish2", code)};
    return {tap("Supplies/Item6", 8),
            tap("Supplies/Item2/btnDishSupply", 9),
            tap("Supplies/Item6", 10),
            tap("Supplies/Item2", 11),
            waitFor(12),
            tap("@Tutorial11/btnPanSquare1(Clone)", 13),
            serve("@Tutorial13/btnDish2", code)};
}

class KitchenTutorialTest : public HudFixture {
protected:
    KitchenTutorialTest() {
        plat::Paths::setDataPath(fs::path(GAME_SOURCE_DIR) / "content");
        // A new player's upgrades and cook times, as the main menu loads them.
        make("SetData")->addComponent<SetData>()->InitValue();
    }
    ~KitchenTutorialTest() override { plat::Paths::setDataPath({}); }

    // Level n as the map opens it; `frames` first frames run (the tutorial's day choice is in the first).
    // `fresh` resets the level values and every tutorial's statics first, as the other tests start.
    void open(int n, int firstFrames = 2, bool fresh = true) {
        if (fresh) resetLevelState();
        ASSERT_GT(LevelPick::prepare(n, LevelQueries::shared()), 0);
        startLevel(RestaurantProfile::restaurantOf(n));
        frames(firstFrames);
    }
    static void forgetDays(int r) {
        plat::SettingsStore& s = plat::SettingsStore::current();
        s.deleteKey(RestaurantProfile::of(r)->tutorialDay1);
        s.deleteKey(RestaurantProfile::of(r)->tutorialDay2);
    }
    static std::string overlayPath(int r) { return kRoot + "Supplies/TutorialRes" + std::to_string(r); }
    std::string resolve(int r, const std::string& path) const {
        return path[0] == '@' ? overlayPath(r) + "/" + path.substr(1) : kRoot + path;
    }
    eng::GameObject* overlay(int r) { return findAny(overlayPath(r)); }
    bool someoneWants(int code) {
        for (PlayerController* c : customers())
            if (std::find(c->idFood.begin(), c->idFood.end(), code) != c->idFood.end()) return true;
        return false;
    }
    static int codeOn(const eng::Ref<eng::GameObject>& plate) {
        auto* h = plate ? plate->getComponent<ServingHandler>() : nullptr;
        return h ? h->idFood : -1;
    }

    // Plays the day's actions; after each the tutorial must be at its step, and its rings stand on what they
    // point at; the day ends with the serve.
    void play(int r, const std::vector<Action>& day) {
        Statics s = statics(r);
        for (const Action& a : day) {
            SCOPED_TRACE(testing::Message() << "at step " << s.step << ": " << a.path);
            switch (a.kind) {
            case Action::Tap: ASSERT_TRUE(tap(resolve(r, a.path))); break;
            case Action::Drag: ASSERT_TRUE(drag(resolve(r, a.path), resolve(r, a.onto))); break;
            case Action::Wait: ASSERT_GE(secondsUntil([&] { return s.step == a.step; }, 30), 0); break;
            case Action::Serve:
                ASSERT_GE(secondsUntil([&] { return someoneWants(a.step); }, 60), 0) << "nobody orders " << a.step;
                ASSERT_TRUE(tap(resolve(r, a.path)));
                EXPECT_FALSE(s.running) << "the serve ends the day";
                return;
            }
            frames(1);
            EXPECT_EQ(s.step, a.step);
            EXPECT_TRUE(s.running);
            EXPECT_EQ(ringsOffTheirTargets(engine(), overlay(r)), "");
        }
        ADD_FAILURE() << "the day has no serve";
    }
};

TEST_F(KitchenTutorialTest, EachRestaurantsTwoDaysArePlayedStepByStepThroughThePointer) {
    for (int r = 2; r <= RestaurantProfile::count; ++r) {
        SCOPED_TRACE(testing::Message() << "restaurant " << r);
        const RestaurantProfile& p = *RestaurantProfile::of(r);
        forgetDays(r);

        open(p.firstLevel);
        ASSERT_NE(overlay(r), nullptr);
        ASSERT_TRUE(statics(r).running);
        play(r, dayOne(r));
        EXPECT_TRUE(store().hasKey(p.tutorialDay1));
        EXPECT_FALSE(store().hasKey(p.tutorialDay2));
        EXPECT_FALSE(overlay(r)->activeSelf());
        EXPECT_EQ(codeOn(manage().ListDish_Bugger[0]), 0) << "no hidden burrito left to serve";
        EXPECT_FALSE(manage().Bugger[0]->gameObject()->activeSelf());

        open(p.day2Level);
        ASSERT_TRUE(statics(r).running);
        play(r, dayTwo(r));
        EXPECT_TRUE(store().hasKey(p.tutorialDay2));
        EXPECT_EQ(codeOn(manage().ListDish_Hotdog[0]), 0) << "no hidden taco left to serve";
        EXPECT_FALSE(manage().Hotdog[0]->gameObject()->activeSelf());

        // With both days done, no level of the restaurant makes the overlay any more.
        for (int n : {p.firstLevel, p.day2Level, p.day2Level + 1}) {
            open(n);
            EXPECT_EQ(overlay(r), nullptr) << "level " << n;
            EXPECT_FALSE(KitchenTutorials::anyRunning());
        }
    }
}

TEST_F(KitchenTutorialTest, TheDayIsChosenByTheLevelAndTheStoredDays) {
    struct Case {
        int level;
        bool dayOneDone;
        int step;        // the step shown, or -1 for none
        bool hides;      // the overlay hides itself and clears a flag left set
    };
    const Case cases[] = {
        {31, false, 0, false},  {32, true, 10, false},
        // Replaying the first level after day 1, or any later level of restaurant 2: left as made, flag untouched.
        {31, true, -1, false},  {33, true, -1, false},  {40, false, -1, false},
        // Restaurant 3 teaches day 1 at any of its levels until it is done.
        {90, false, 0, false},  {72, false, 0, false},  {72, true, 8, false},   {73, true, -1, true},
        {121, false, 0, false}, {122, true, 8, false},  {123, true, -1, true},  {121, true, -1, false},
        {162, true, 8, false},  {201, false, 0, false}, {250, true, -1, true},
    };
    for (const Case& c : cases) {
        const int r = RestaurantProfile::restaurantOf(c.level);
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.dayOneDone ? ", day 1 done" : ""));
        forgetDays(r);
        if (c.dayOneDone) store().setInt(RestaurantProfile::of(r)->tutorialDay1, 1);
        open(c.level, 0);
        Statics s = statics(r);
        s.running = true;  // left set: only a day that starts or the hiding decides it
        s.step = 99;
        frames(2);
        ASSERT_NE(overlay(r), nullptr);
        int shown = -1;
        for (int i = 0; i < 17; ++i)
            if (find(overlayPath(r) + "/Tutorial" + std::to_string(i))) shown = i;
        EXPECT_EQ(shown, c.step);
        EXPECT_EQ(overlay(r)->activeSelf(), !c.hides);
        EXPECT_EQ(s.running, !c.hides);
        EXPECT_EQ(s.step, c.step >= 0 ? c.step : 99);
        if (c.step < 0 && !c.hides) {
            // The overlay as it was made, with no panel shown, blocks nothing.
            ASSERT_TRUE(tap(kRoot + "Supplies/btnDish2Supply"));
            EXPECT_EQ(manage().SetState_ListDish_Bugger.get("Bugger0"), 1);
        }
        s.running = false;
    }
}

TEST_F(KitchenTutorialTest, AtLevel72BeforeDayOneIsDoneTheTacoItsCustomersOrderEndsDayTwo) {
    forgetDays(3);
    open(72);
    ASSERT_TRUE(TutorialRes3::isTutorial);
    ASSERT_EQ(TutorialRes3::CurrentStep, 0);
    // Day 1's lesson runs, but the customers of the second level order the taco.
    ASSERT_GE(secondsUntil([&] { return someoneWants(10007); }, 60), 0);
    EXPECT_FALSE(someoneWants(10002));
    auto* taco = manage().ListDish_Hotdog[0]->getComponent<ServingHandler>();
    taco->idFood = 10007;
    taco->Tap(eng::UiLayout::screenCenter(taco->transform()));
    EXPECT_FALSE(TutorialRes3::isTutorial);
    EXPECT_TRUE(store().hasKey("TutorialRes3Day2"));
    EXPECT_FALSE(store().hasKey("TutorialRes3Day1"));
}

TEST_F(KitchenTutorialTest, TacoMeatThatFindsNoPlateStaysCookedOnThePan) {
    const int r = 3;
    const RestaurantProfile& p = *RestaurantProfile::of(r);
    forgetDays(r);
    store().setInt(p.tutorialDay1, 1);
    open(p.day2Level);
    std::vector<Action> day = dayTwo(r);
    const Action panTap = day[day.size() - 2];  // the tap on the cooked pan's copy, then the serve
    day.resize(day.size() - 2);
    Statics s = statics(r);
    for (const Action& a : day) {
        if (a.kind == Action::Tap) {
            ASSERT_TRUE(tap(resolve(r, a.path))) << a.path;
        }
        if (a.kind == Action::Wait) {
            ASSERT_GE(secondsUntil([&] { return s.step == a.step; }, 30), 0);
        }
        frames(1);
        ASSERT_EQ(s.step, a.step) << a.path;
    }
    BurritoStation* pan = manage().Square_Pan[0]->getComponent<BurritoStation>();
    ASSERT_TRUE(pan->MeatCompletel);
    manage().SetState_ListDish_Hotdog.set("Hotdog0", 0);  // no shell waits on a plate
    ASSERT_TRUE(tap(resolve(r, panTap.path)));
    frames(1);
    ASSERT_EQ(s.step, panTap.step);
    EXPECT_TRUE(manage().SetState_Square_Pan.is("Sausage0", 1)) << "the meat is still on the level's pan";
    EXPECT_TRUE(pan->MeatCompletel) << "and stays cooked";
}

TEST_F(KitchenTutorialTest, LeavingLevel31HalfWayLeavesTheNextLevelsUnaffected) {
    forgetDays(2);
    open(31);
    ASSERT_TRUE(tap(kRoot + "Supplies/btnDish2Supply"));
    ASSERT_TRUE(tap(kRoot + "Supplies/Item5"));
    ASSERT_EQ(TutorialRes2::CurrentStep, 2);
    // The pause button goes through the panel; the popup's menu button leaves the level.
    ASSERT_TRUE(tap(kRoot + "TopBar/btnPause"));
    step(0.3);
    ASSERT_TRUE(tap(kRoot + "PopupPause/btnMenu"));
    frames(2);
    ASSERT_EQ(engine().activeSceneName(), "MainMenu");
    EXPECT_FALSE(TutorialRes2::isTutorial);
    EXPECT_EQ(TutorialRes2::instance.get(), nullptr);

    // A customer-limited restaurant-1 level, opened from the map as it is (which puts the game state back): the
    // second customer comes, patience and the clock run.
    GS::_gameState = GameState::isPlaying;
    open(5, 2, false);
    EXPECT_FALSE(KitchenTutorials::anyRunning());
    const int clock = GS::TIME_LEVEL;
    EXPECT_GE(secondsUntil([&] { return manage().CountCus >= 2; }, 40), 0) << "the second customer is not held";
    EXPECT_LT(GS::TIME_LEVEL, clock);
    auto waitedAtAll = [&] {
        const std::vector<PlayerController*> waiting = customers();
        return std::any_of(waiting.begin(), waiting.end(), [](PlayerController* c) { return c->_timeLeft > 0; });
    };
    EXPECT_GE(secondsUntil(waitedAtAll, 30), 0) << "patience runs";

    // Level 31 again: its day 1 starts over, and its first customer comes.
    open(31, 2, false);
    EXPECT_TRUE(TutorialRes2::isTutorial);
    EXPECT_EQ(TutorialRes2::CurrentStep, 0);
    EXPECT_GE(secondsUntil([&] { return manage().CountCus >= 1; }, 30), 0);
}

}  // namespace
}  // namespace test
