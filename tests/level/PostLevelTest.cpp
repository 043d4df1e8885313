// After a won level: congratulations, the rating prompt, banking the coins once, the map; the rating cadence.
#include <string>

#include "LevelFixture.h"
#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "core/LoadingAnimation.h"
#include "core/RatingManager.h"
#include "engine/Engine.h"
#include "hud/Congratualation.h"
#include "hud/GameWin.h"
#include "platform/Log.h"
#include "scenes/LoadingTemplate.h"
#include "stations/DragButton.h"

namespace test {
namespace {

using GS = GameSetting;

// Drives what follows a won level through repeated calls of GameWin(). A call either shows one
// pending popup, the rating prompt or a congratulation, or banks the level's coins and starts
// loading a map. What is pending depends on the level number, on the stored is_show_congrast count
// and on hasRate, which showRateCouter() sets from a stored configuration. Popups are made from
// templates that start hidden, so an active clone under the level object proves that the flow
// showed it. Values the level reads at its start must be set before startLevel().
std::unique_ptr<eng::GameObject> popup(std::string name) {
    auto o = eng::GameObject::make(std::move(name));
    o->setActive(false);  // saved hidden: the flow shows it
    return o;
}

// Gives the tests a won level with known money: 100 coins in the wallet and 40 earned, so one
// banking makes 140 and a second would make 180.
class PostLevelTest : public LevelFixture {
protected:
    void SetUp() override {
        // substr(7) drops the seven characters of "Prefab/", leaving the bare object name. The
        // lambda copies path because it runs long after the loop variable is gone.
        for (std::string path : {"Prefab/Congratualation", "Prefab/Congratualation2", "Prefab/Congratualation3",
                                 "Prefab/Congratualation4", "Prefab/Congratualation5", "Prefab/Congratualation6",
                                 "Prefab/Rating"})
            engine().resources().registerTemplate(path, [path] { return popup(path.substr(7)); });
        scenes::registerLoadingTemplate(engine().resources());
        addScene(2, "SceneMap", [](eng::Scene& s) { s.createRoot("Map1"); });
        addScene(11, "Map2", [](eng::Scene& s) { s.createRoot("Map2"); });
        startLevel();
        stopArrivals();
        // Adding the difference brings the wallet to exactly 100 whatever the store held.
        GameConstan::AddCoin(100 - GameConstan::GetCoin());
        GS::Current_Coins = 40;
    }
    // Looks only at direct children of the level object and skips inactive ones, so a popup that
    // has been closed counts as not shown. The "(Clone)" suffix marks an instance made from a
    // template. Returns nullptr when there is no match.
    eng::GameObject* popupShown(std::string_view name) {
        eng::GameObject* level = manage().gameObject();
        for (std::size_t i = 0; i < level->childCount(); ++i)
            if (level->child(i)->name() == std::string(name) + "(Clone)" && level->child(i)->activeSelf())
                return level->child(i);
        return nullptr;
    }
    std::string sceneAfter(double seconds) {
        step(seconds);
        return engine().activeSceneName();
    }
    // Replaces the whole stored configuration, so an entry left out of this call is absent even if
    // an earlier call had it.
    void setConfig(const std::string& entries) {
        store().setString("KEY_CONTENT_PLIST", "<plist><dict>" + entries + "</dict></plist>");
    }
    static std::string entry(const char* key, const char* value) {
        return std::string("<key>") + key + "</key><string>" + value + "</string>";
    }
};

// The first GameWin() shows the popup and raises the stored count to 1 while the wallet stays at
// 100. The second finds nothing pending and banks 100 + 40 = 140.
TEST_F(PostLevelTest, TheLastLevelOfARestaurantShowsItsCongratulationOnceThenBanksAndReturnsToTheMap) {
    GS::Num_Levels = 30;
    manage()._gameWin->setActive(true);
    manage().GameWin();
    eng::GameObject* shownPopup = popupShown("Congratualation");
    ASSERT_NE(shownPopup, nullptr);
    EXPECT_EQ(shownPopup->transform().localPosition, eng::Vec3{});
    EXPECT_EQ(store().getInt("is_show_congrast"), 1);
    EXPECT_EQ(GameConstan::GetCoin(), 100);

    manage().GameWin();  // the popup's close
    EXPECT_EQ(GameConstan::GetCoin(), 140);
    EXPECT_TRUE(manage().coinsBanked);
    // The map is loaded after a delay, so the scene is read only after 3.2 seconds.
    EXPECT_EQ(sceneAfter(3.2), "SceneMap");
}

TEST_F(PostLevelTest, TheCongratulationButtonGoesOnOnlyWhileTheWonScreenShows) {
    // Replaces the bare template from SetUp with one that carries the button's component, since
    // btn_great() is called on it.
    engine().resources().registerTemplate("Prefab/Congratualation", [] {
        auto o = popup("Congratualation");
        o->addComponent<Congratualation>();
        return o;
    });
    GS::Num_Levels = 30;
    manage().GameWin();
    eng::GameObject* shownPopup = popupShown("Congratualation");
    ASSERT_NE(shownPopup, nullptr);
    shownPopup->getComponent<Congratualation>()->btn_great();
    EXPECT_FALSE(manage().coinsBanked);  // the won screen is not showing

    manage()._gameWin->setActive(true);
    shownPopup->getComponent<Congratualation>()->btn_great();
    EXPECT_TRUE(manage().coinsBanked);
    // The popup takes a moment to close, so it is checked after 0.3 s and not right after the
    // press.
    step(0.3);
    EXPECT_FALSE(shownPopup->activeSelf());
}

TEST_F(PostLevelTest, ACongratulationWhosePredecessorWasNeverShownIsSkippedForGood) {
    struct Case {
        int level, shownBefore;
        const char* popupName;  // nullptr: none, the coins are banked
        int scene;
    };
    // Level 70 wants the second congratulation, which needs a stored count of 1; with 0 it is
    // skipped and the coins are banked. Level 160 returns to SceneMap and 161 to Map2, which pins
    // the border between the two maps. Rows with a popup have scene 0 because no scene is checked
    // for them.
    const Case cases[] = {
        {70, 1, "Congratualation2", 0}, {70, 0, nullptr, 2},    {240, 5, "Congratualation6", 0},
        {160, 2, nullptr, 2},           {161, 3, nullptr, 11},  {280, 6, nullptr, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " shown " << c.shownBefore);
        // The reset comes first so that it cannot wipe the values set for this case, and the level
        // starts after them so that it begins with them.
        resetLevelState();
        GS::Num_Levels = c.level;
        store().setInt("is_show_congrast", c.shownBefore);
        startLevel();
        stopArrivals();
        manage().GameWin();
        if (c.popupName) {
            EXPECT_NE(popupShown(c.popupName), nullptr);
            EXPECT_FALSE(manage().coinsBanked);
            EXPECT_EQ(store().getInt("is_show_congrast"), c.shownBefore + 1);
        } else {
            EXPECT_TRUE(manage().coinsBanked);
            // A skipped congratulation leaves the count as it was. Later ones that depend on it
            // therefore stay skipped too.
            EXPECT_EQ(store().getInt("is_show_congrast"), c.shownBefore);
            EXPECT_EQ(sceneAfter(3.2), c.scene == 2 ? "SceneMap" : "Map2");
        }
    }
}

TEST_F(PostLevelTest, ADueRatingPromptComesFirstAndIsShownOnce) {
    manage().hasRate = true;
    manage().GameWin();
    EXPECT_NE(popupShown("Rating"), nullptr);
    // Showing the prompt clears the flag, and that is what lets the next GameWin() go on to the
    // banking.
    EXPECT_FALSE(manage().hasRate);
    EXPECT_FALSE(manage().coinsBanked);
    manage().GameWin();
    EXPECT_TRUE(manage().coinsBanked);
}

TEST_F(PostLevelTest, TheCoinsAreBankedOnceAndTheLevelThenStandsStill) {
    // These three are given the values of a finished level so that the checks below can show that
    // banking puts them back.
    GS::_gameState = GameState::isGameover;
    GameConstan::IsGameWin = true;
    manage()._StateGame = true;
    manage().GameWin();
    manage().GameWin();  // a second tap before the map loads
    EXPECT_EQ(GameConstan::GetCoin(), 140);
    EXPECT_EQ(GS::_gameState, GameState::isPlaying);
    EXPECT_FALSE(GameConstan::IsGameWin);
    EXPECT_FALSE(manage()._StateGame);
    // The overlay goes over the whole canvas, its loading time set to 5 s.
    eng::GameObject* overlay = manage().gameObject()->root()->find("Loading(Clone)");
    ASSERT_NE(overlay, nullptr);
    EXPECT_FLOAT_EQ(overlay->find("Animlogo")->getComponent<LoadingAnimation>()->timeLoad, 5.0f);
    // Passing true includes inactive objects, so the count of one proves that the second tap added
    // no further overlay, not even a hidden one.
    EXPECT_EQ(manage().gameObject()->root()->getComponentsInChildren<LoadingAnimation>(true).size(), 1u);

    // Nothing in the level ends it again, sends customers or spends a life meanwhile.
    GS::isFinish = 12;
    DragButton::ItemsRecycleBin = true;
    const int lives = GameConstan::GetHeart();
    setSlotsTaken(false);
    manage().InitChar();
    frames(30);
    EXPECT_FALSE(shown(manage()._gameLose));
    EXPECT_EQ(GameConstan::GetHeart(), lives);
    EXPECT_TRUE(customers().empty());
    EXPECT_EQ(sceneAfter(3.0), "SceneMap");
}

TEST_F(PostLevelTest, TheWonScreenCountsTheWinAndAsksForTheCadenceExceptAtLevelThirty) {
    // With both counters at 1 the prompt is due at either win, so a different result can come only
    // from the level number.
    setConfig(entry("rateCounter1", "1") + entry("rateCounter2", "1") + entry("CanRate_", "YES"));
    for (int level : {30, 31}) {
        SCOPED_TRACE(level);
        resetLevelState();
        GS::Num_Levels = level;
        startLevel(level == 30 ? 1 : 2);
        stopArrivals();
        manage()._gameWin->setActive(true);
        EXPECT_TRUE(manage()._StateGame);
        // _StateGame changes as the won screen is activated, but the game state follows in the
        // next frame.
        frames(1);
        EXPECT_EQ(GS::_gameState, GameState::isGameover);
        EXPECT_EQ(manage().hasRate, level != 30);
    }
    // Both wins are counted, so level 30 suppresses the prompt without dropping out of the count.
    EXPECT_EQ(store().getInt("IndextGameWin"), 2);
}

// The counters are kept as text because the configuration stores strings, which allows malformed
// ones. A nullptr leaves the entry out, unlike an empty string, which stores an empty value.
struct CadenceCase {
    const char* c1;
    const char* c2;
    int n;
    bool due;
};

// With counters 3 and 5 the prompt is due at 3 and then every five wins: 8, 13 and 18. It is also
// due at 6, twice the first counter, but not at 12. Zero, negative, non-numeric, overflowing or
// absent counters make it never due, even at counts such as 3 and 8 that good counters would
// accept.
TEST_F(PostLevelTest, TheRatingCadenceIsDueOnItsCountsAndNeverOnAMissingOrBadCounter) {
    const CadenceCase cases[] = {
        {"3", "5", 1, false}, {"3", "5", 2, false}, {"3", "5", 3, true},   {"3", "5", 4, false},
        {"3", "5", 6, true},  {"3", "5", 7, false}, {"3", "5", 8, true},   {"3", "5", 12, false},
        {"3", "5", 13, true}, {"3", "5", 18, true}, {"3", "5", 0, false},  {"1", "2", 1, true},
        {"0", "5", 3, false}, {"3", "0", 8, false}, {"-3", "5", 6, false}, {"3", "-5", 8, false},
        {"abc", "5", 3, false}, {"3", "", 8, false}, {"3.5", "5", 7, false}, {nullptr, "5", 3, false},
        {"3", nullptr, 8, false}, {"99999999999999999999", "5", 3, false},
    };
    for (const CadenceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.c1 ? c.c1 : "-") << "/" << (c.c2 ? c.c2 : "-") << " n " << c.n);
        std::string config = entry("CanRate_", "YES") + entry("RateSystem", "ON");
        if (c.c1) config += entry("rateCounter1", c.c1);
        if (c.c2) config += entry("rateCounter2", c.c2);
        setConfig(config);
        // Cleared so that a due result from the row before cannot pass for this one.
        manage().hasRate = false;
        manage().showRateCouter(c.n);
        EXPECT_EQ(manage().hasRate, c.due);
    }
}

TEST_F(PostLevelTest, ADuePromptTakesItsVariantFromTheRatingSystem) {
    struct Case {
        const char* system;
        bool before, after;
    };
    // Only the exact texts "ON" and "OFF" set the variant, to false and true. Both start from the
    // opposite value so that the change is visible. Lower case "on" and an empty text leave it as
    // it was.
    const Case cases[] = {{"ON", true, false}, {"OFF", false, true}, {"on", true, true}, {"", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        setConfig(entry("rateCounter1", "3") + entry("rateCounter2", "5") + entry("CanRate_", "YES") +
                  entry("RateSystem", c.system));
        RatingManager::showRateStand = c.before;
        manage().showRateCouter(3);
        EXPECT_TRUE(manage().hasRate);
        EXPECT_EQ(RatingManager::showRateStand, c.after);
    }
}

TEST_F(PostLevelTest, TheCadenceCopiesTheRatingValuesUnlessTheGameWasRated) {
    // Count 3 would be due with these counters, so CanRate_ alone holds the prompt back, and the
    // values are copied all the same.
    setConfig(entry("rateCounter1", "3") + entry("rateCounter2", "5") + entry("CanRate_", "NO") +
              entry("RateSystem", "OFF") + entry("rateText", "Rate us") + entry("rateTextStand", "Thanks"));
    manage().showRateCouter(3);
    EXPECT_FALSE(manage().hasRate);
    for (const char* key : {"rateCounter1", "rateCounter2", "CanRate_", "RateSystem", "rateText", "rateTextStand"})
        EXPECT_TRUE(store().hasKey(key)) << key;
    EXPECT_EQ(store().getString("rateText"), "Rate us");
    EXPECT_TRUE(plat::Log::contains("RateSystem ======== OFF"));

    // Removes the copies made above, or the missing rateCounter1 below would prove nothing. The
    // configuration goes with them and has to be written again.
    store().deleteAll();
    store().setInt("isAlreadyRateGame", 1);
    setConfig(entry("rateCounter1", "3") + entry("rateCounter2", "5") + entry("CanRate_", "YES"));
    manage().showRateCouter(3);
    EXPECT_FALSE(manage().hasRate);
    EXPECT_FALSE(store().hasKey("rateCounter1"));
    EXPECT_TRUE(plat::Log::contains("i'm rated this game"));

    // A configuration that does not parse is a cadence that is never due.
    store().deleteAll();
    store().setString("KEY_CONTENT_PLIST", "<plist><dict><key>rateCounter1");
    manage().showRateCouter(3);
    EXPECT_FALSE(manage().hasRate);
}

}  // namespace
}  // namespace test
