// The map top bar: the life refill across a closed program, the offline refill, the icons and the video cooldown.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "MapFixture.h"
#include "core/StoredCountdown.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "platform/DateTime.h"

namespace {

using test::MapFixture;

// These cases read the wall clock; a loaded sanitizer run can spend seconds opening the map.
constexpr double kClockSlack = 10;

// The cast cuts to whole milliseconds and keeps the sign, so -0.5 gives the moment 500 ms ago.
plat::DateTime secondsFromNow(double s) {
    return plat::DateTime{plat::DateTime::now().t + std::chrono::milliseconds(static_cast<long long>(s * 1000))};
}

class TopBarMapTest : public MapFixture {
protected:
    int lives() { return GameConstan::GetHeart(); }
    // Seconds until the stored end of the life countdown, negative once it has passed. Text that
    // does not parse gives nullopt, so callers assert on the result before they read it.
    std::optional<double> endFromNow() {
        auto end = plat::oaDateFromText(store().getString("reactivatestartTimeDelayheart"));
        if (!end) return std::nullopt;
        return plat::DateTime::fromOADate(*end).secondsSince(plat::DateTime::now());
    }
};

TEST_F(TopBarMapTest, TheLifeCountdownAddsOneLifeWhenItHasRunOutAndStartsTheNext) {
    struct Case {
        const char* what;
        int livesBefore;
        std::optional<std::string> end;  // the stored end moment; nullopt: the key is missing
        int livesAfter;
        bool restarted;  // a fresh 5-minute countdown runs afterwards
    };
    // Writes a moment in the same text form that endFromNow() reads back.
    auto at = [](double s) { return plat::oaDateToText(secondsFromNow(s).toOADate()); };
    // The end moments are fixed when this table is built, not when a row runs, so they age while
    // earlier rows open their maps. The row that checks a remaining 60 seconds therefore stands
    // first. Twenty minutes hold four periods, yet that row expects a single life: the running
    // countdown pays once and restarts, unlike the refill for a closed program. The end that does
    // not parse restarts the countdown without paying a life.
    const Case cases[] = {
        {"a minute before", 3, at(60), 3, false},
        {"just after", 3, at(-0.5), 4, true},
        {"twenty minutes after: one life", 2, at(-1200), 3, true},
        {"the last life", 4, at(-1), 5, false},
        {"at the cap", 5, at(60), 5, false},
        {"an end that does not parse counts as no countdown", 3, std::string("12,5e"), 3, true},
        {"a missing end has run out", 3, std::nullopt, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous row left; otherwise the row with a missing end would find an
        // older one.
        store().deleteAll();
        store().setInt("PlayerHeart", c.livesBefore);
        store().setInt("sTimeDelayheart", 1);
        store().setString("startTimeDelayheart", at(-240));
        if (c.end) store().setString("reactivatestartTimeDelayheart", *c.end);
        openMap(1);
        EXPECT_EQ(lives(), c.livesAfter);
        std::optional<double> left = endFromNow();
        // Three outcomes: at five lives the countdown is gone, a restarted one has about 300
        // seconds left, and an untouched one still has its 60 or so.
        if (c.livesAfter == 5) {
            EXPECT_FALSE(store().hasKey("sTimeDelayheart")) << "no countdown at the cap";
            EXPECT_EQ(bar()->txtTimeHeart->text, "FULL");
        } else if (c.restarted) {
            ASSERT_TRUE(left);
            EXPECT_NEAR(*left, 300, kClockSlack);
        } else {
            ASSERT_TRUE(left);
            EXPECT_NEAR(*left, 60, kClockSlack);
            const std::string& shown = bar()->txtTimeHeart->text;
            // Both texts have five characters, so comparing them as strings orders them by time.
            // "01:00" is allowed because the display rounds up: 59.9 seconds left still shows a
            // full minute.
            EXPECT_TRUE((shown.size() == 5 && shown.compare(0, 3, "00:") == 0 && shown >= "00:50") ||
                        shown == "01:00")
                << shown;
        }
    }
}

// The time away is counted in periods of 300 seconds, but only from two periods on: 590 seconds
// hold one whole period and give nothing, 600 give two lives. From 3 lives, 900 seconds would make
// 6 and stop at the cap of 5.
TEST_F(TopBarMapTest, TheTimeTheProgramWasClosedRefillsLivesByWholeFiveMinutePeriods) {
    struct Case {
        const char* what;
        double closedSeconds;
        int livesBefore, livesAfter;
        bool exitKept;
    };
    const Case cases[] = {
        {"9:50 gives nothing", 590, 1, 1, false},
        {"10:00 gives two", 600, 1, 3, false},
        {"15:00 from 3 fills up", 900, 3, 5, false},
        {"25:00 fills up", 1500, 0, 5, false},
        {"two periods at the cap", 700, 5, 5, false},
        {"a clock set back gives nothing and keeps the moment", -120, 2, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store().deleteAll();
        store().setInt("PlayerHeart", c.livesBefore);
        // The ISO text drops fractions of a second and the clock runs on until the scene loads, so
        // the measured time is never shorter than asked. The 600-second row thus cannot fall just
        // under its limit.
        AdsC::DateOfExit = secondsFromNow(-c.closedSeconds).toIsoText();
        loadScene(2);
        EXPECT_EQ(lives(), c.livesAfter);
        // A used exit moment is cleared so that it cannot pay twice. With the clock set back it
        // stays, even though no life was given.
        EXPECT_EQ(!AdsC::DateOfExit.empty(), c.exitKept);
    }

    // The last row left its exit moment in place, so this overwrites it. Unreadable text is
    // cleared, unlike a moment in the future.
    store().setInt("PlayerHeart", 1);
    AdsC::DateOfExit = "yesterday";
    loadScene(2);
    EXPECT_EQ(lives(), 1) << "a moment that does not parse is no moment";
    EXPECT_TRUE(AdsC::DateOfExit.empty());
}

// Seconds round up to the next whole one: 0.4 shows 00:01, while -0.4 rounds to zero. Minutes wrap
// at the hour: 3700 seconds are 61 minutes 40 seconds and show as 01:40.
TEST_F(TopBarMapTest, TheRemainingTimeShowsMinutesAndSeconds) {
    struct Case {
        double seconds;
        const char* text;
    };
    const Case cases[] = {{247, "04:07"},  {9, "00:09"},    {300, "05:00"},   {59.9, "01:00"},
                          {0.4, "00:01"},  {-0.4, "00:00"}, {3700, "01:40"}};
    for (const Case& c : cases) EXPECT_EQ(StoredCountdown::display(c.seconds), c.text) << c.seconds;
}

TEST_F(TopBarMapTest, TheFirstVisitStoresTheWalletAndTheIconsFollowTheLives) {
    openMap(1);
    // The default of -1 tells a missing key from a stored zero.
    EXPECT_EQ(store().getInt("PlayerCoins", -1), 0);
    // A second store opened on the same file sees what has reached the disk, not what the
    // fixture's own store merely holds in memory.
    EXPECT_EQ(plat::SettingsStore(saveDir() / "settings.db").getInt("PlayerGems1", -1), 3) << "stored and saved";
    EXPECT_EQ(bar()->txtCoins->text, "0");
    EXPECT_EQ(bar()->txtGems->text, "3");
    // The marker is found by its position among the children, so reordering the bar's objects
    // breaks this line.
    eng::Image* marker = bar()->gameObject()->child(2)->child(0)->getComponent<eng::Image>();
    EXPECT_FALSE(marker->enabled()) << "the marker goes at a full count";

    store().setInt("PlayerHeart", 3);
    // The count was changed directly in the store, so the icons are refreshed by hand. With 3
    // lives, icons 0 to 2 are lit and 3 and 4 are not.
    bar()->updateHeart();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(bar()->Heart[static_cast<std::size_t>(i)]->sprite.path, i < 3 ? bar()->heart_on : bar()->heart_off)
            << "icon " << i + 1;
}

// The refused click has to come first, since the popup would stay open after an accepted one. It
// relies on a first visit starting with full lives.
TEST_F(TopBarMapTest, TheAddLifeButtonOpensTheBuyLifePopupOnlyBelowFiveLives) {
    openMap(1);
    bar()->ClickBuyHeart();
    EXPECT_FALSE(shown("Canvas/BuyHeart"));
    store().setInt("PlayerHeart", 4);
    bar()->ClickBuyHeart();
    EXPECT_TRUE(shown("Canvas/BuyHeart"));
}

TEST_F(TopBarMapTest, TheOneGemVideoRestsFiveMinutesAfterItsRewardClosed) {
    openMap(1);
    // Stands in for a video whose reward popup has just been closed. The next frame consumes the
    // close flag and starts the rest.
    GameConstan::ClosePopupEarn1GemVideo = true;
    GameConstan::watchAds = true;
    frames(1);
    EXPECT_FALSE(GameConstan::ClosePopupEarn1GemVideo);
    EXPECT_EQ(store().getInt("show ads VideoEarn1Gem"), 1);
    EXPECT_FALSE(bar()->WatchAdsPopup->enabled());
    EXPECT_TRUE(bar()->DelayTimePopup->activeSelf());
    const std::string& shownTime = bar()->TimeWatchAds->text;
    // Accepts 05:00 down to 04:50, which leaves room for a slow run.
    EXPECT_TRUE(shownTime == "05:00" || shownTime.starts_with("04:5")) << shownTime;

    // The rest outlives the scene and ends on the wall clock.
    store().setString("reactivatestartVideoEarn1Gem", plat::oaDateToText(secondsFromNow(-1).toOADate()));
    // Moving the stored end into the past replaces a five-minute wait. Opening the map again has
    // to notice it, remove the key, clear the watch flag and bring the video button back.
    openMap(1);
    EXPECT_FALSE(store().hasKey("show ads VideoEarn1Gem"));
    EXPECT_FALSE(GameConstan::watchAds);
    EXPECT_TRUE(bar()->WatchAdsPopup->enabled());
    EXPECT_FALSE(bar()->DelayTimePopup->activeSelf());
}

}  // namespace
