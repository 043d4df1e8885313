// The wallet: defaults, life repairs and countdown, floors, saturation, explicit saves and refreshes.
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "CoreHarness.h"
#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "hud/NeedBuyCus.h"
#include "map/TopBarMap.h"
#include "platform/DateTime.h"
#include "platform/Log.h"

namespace {

// Drives the static wallet functions of GameConstan against the harness's key-value store and
// checks both what they return and what they leave behind. The tests typically seed a key, call a
// function and read the key back; reopenedStore() shows what has been saved, as opposed to merely
// held in the open store. WalletRefreshTest adds a live bar and offer, so the same calls can be
// followed through to the counter texts they redraw. Its counters are wired while their objects
// are inactive, because activation already uses them.
class WalletTest : public test::CoreHarness {
protected:
    // True only when all three countdown keys exist, so a countdown that stored just part of its
    // state fails the check.
    bool countdownStored() {
        return store().hasKey("sTimeDelayheart") && store().hasKey("startTimeDelayheart") &&
               store().hasKey("reactivatestartTimeDelayheart");
    }
};

TEST_F(WalletTest, FreshInstallReadsDefaultsWithoutStoringThem) {
    EXPECT_EQ(GameConstan::GetCoin(), 0);
    EXPECT_EQ(GameConstan::GetGem(), 3);
    EXPECT_EQ(GameConstan::GetHeart(), 5);
    EXPECT_EQ(GameConstan::GetNumberNotFire(), 0);
    EXPECT_EQ(GameConstan::GetNumberDoubleCoin(), 0);
    EXPECT_EQ(GameConstan::GetNumberFastCook(), 0);
    EXPECT_EQ(GameConstan::getNumberMission(), 0);
    EXPECT_EQ(GameConstan::GetCurrent_XP(), 0);
    EXPECT_EQ(GameConstan::GetLanguage(), 1);
    EXPECT_EQ(GameConstan::getStar("12"), 0);
    // hasKey tells a default that was merely returned from one that was written. The last key,
    // "12", is the bare id given to getStar.
    for (const char* key : {"PlayerCoins", "PlayerGems1", "PlayerHeart", "numberNotFire", "numberDoubleCoin",
                            "numberFastCook", "Text_mission_done", "CurrentXP", "Language", "12"})
        EXPECT_FALSE(store().hasKey(key)) << key;

    // Adding nothing is still a write: the absent balance counts as 3, and 3 + 0 is stored.
    GameConstan::AddGem(0);
    EXPECT_EQ(store().getInt("PlayerGems1"), 3);
}

TEST_F(WalletTest, LivesAreRepairedCappedAndStartTheCountdownBelowTheCap) {
    struct Case {
        const char* what;
        // nullopt leaves the key absent, so the default of 5 applies: "absent minus 1" ends at 4.
        std::optional<int> stored;
        bool countdownRunning;
        std::optional<int> add;  // nullopt: GetHeart only
        // Compared only in the rows where add is nullopt.
        int returned;            // GetHeart's result (before any add)
        int storedAfter;
        bool countdownStarted;
    };
    // A read and an add treat odd values differently. Reading -2 stores the repaired 0, but
    // reading 9 returns 5 and leaves 9 stored; adding 0 to that 9 writes the capped 5. An add that
    // ends below 5 starts the countdown unless one is running, while the read that ends at 0 lives
    // does not. 5 plus INT_MIN still fits in an int and is floored to 0.
    const Case cases[] = {
        {"-2 read", -2, false, std::nullopt, 0, 0, false},
        {"9 read", 9, false, std::nullopt, 5, 9, false},
        {"9 plus 0", 9, false, 0, 5, 5, false},
        {"0 minus 1", 0, false, -1, 0, 0, true},
        {"4 plus 1", 4, false, 1, 4, 5, false},
        {"5 minus 1", 5, false, -1, 5, 4, true},
        {"5 minus 1, countdown running", 5, true, -1, 5, 4, false},
        {"absent minus 1", std::nullopt, false, -1, 5, 4, true},
        {"2 plus 10", 2, false, 10, 2, 5, false},
        {"-3 minus 1", -3, false, -1, 0, 0, true},
        {"5 plus INT_MIN", 5, false, INT_MIN, 5, 0, true},
    };
    for (const Case& c : cases) {
        // Store, flag and log outlive a loop pass, so each row resets all three. Countdown keys
        // left by "0 minus 1", for instance, would fail the absence check of "4 plus 1".
        store().deleteAll();
        TopBarMap::notificationHeart = false;
        plat::Log::clearCapture();
        if (c.stored) store().setInt("PlayerHeart", *c.stored);
        // "earlier" is no date but a marker: if it is still there after the change, the running
        // countdown was not restarted.
        if (c.countdownRunning) {
            store().setInt("sTimeDelayheart", 1);
            store().setString("startTimeDelayheart", "earlier");
        }
        // Set wrong on purpose: finding 5 again below shows that GetHeart and AddHeart both
        // restore the cap themselves.
        GameConstan::maxHeart = 3;
        if (!c.add) {
            EXPECT_EQ(GameConstan::GetHeart(), c.returned) << c.what;
        } else {
            GameConstan::AddHeart(*c.add);
        }
        EXPECT_EQ(GameConstan::maxHeart, 5) << c.what;
        // No row expects -99, so a key that was never written cannot pass as a count.
        EXPECT_EQ(store().getInt("PlayerHeart", -99), c.storedAfter) << c.what;
        EXPECT_EQ(TopBarMap::notificationHeart, c.countdownStarted) << c.what;
        EXPECT_EQ(plat::Log::contains("time heart begin running-------"), c.countdownStarted) << c.what;
        if (c.countdownStarted) {
            EXPECT_TRUE(countdownStored()) << c.what;
        }
        if (c.countdownRunning) {
            EXPECT_EQ(store().getString("startTimeDelayheart"), "earlier") << c.what;
        }
        if (!c.countdownStarted && !c.countdownRunning) {
            EXPECT_FALSE(store().hasKey("sTimeDelayheart")) << c.what;
        }
    }
}

TEST_F(WalletTest, CountdownStoresStartAndEndFiveMinutesApartAsOleDates) {
    plat::DateTime before = plat::DateTime::now();
    TopBarMap::TimeDelayheart();
    plat::DateTime after = plat::DateTime::now();
    EXPECT_EQ(store().getInt("sTimeDelayheart"), 1);
    auto start = plat::oaDateFromText(store().getString("startTimeDelayheart"));
    auto end = plat::oaDateFromText(store().getString("reactivatestartTimeDelayheart"));
    ASSERT_TRUE(start && end);
    // The start must lie between the two clock readings, with 1 ms of slack on either side for
    // rounding as the time passes through its day-count text.
    EXPECT_GE(plat::DateTime::fromOADate(*start), plat::DateTime{before.t - std::chrono::milliseconds(1)});
    EXPECT_LE(plat::DateTime::fromOADate(*start), plat::DateTime{after.t + std::chrono::milliseconds(1)});
    EXPECT_NEAR(plat::DateTime::fromOADate(*end).secondsSince(plat::DateTime::fromOADate(*start)), 300.0, 0.01);
    // Compared without tolerance, so timeToDelayHeart has to hold the end time exactly as it reads
    // back from the store.
    EXPECT_EQ(plat::DateTime::fromOADate(*end), TopBarMap::timeToDelayHeart);
}

TEST_F(WalletTest, BoostStocksAndTheMissionCounterNeverGoBelowZero) {
    GameConstan::AddNumberFastCook(-1);
    EXPECT_EQ(store().getInt("numberFastCook", -99), 0) << "stored as 0, not left absent";
    GameConstan::AddNumberNotFire(3);
    // 3 - 5 would be -2; the stock is floored at 0 instead of the change being refused.
    GameConstan::AddNumberNotFire(-5);
    EXPECT_EQ(GameConstan::GetNumberNotFire(), 0);
    GameConstan::AddNumberDoubleCoin(2);
    GameConstan::AddNumberDoubleCoin(-1);
    EXPECT_EQ(GameConstan::GetNumberDoubleCoin(), 1);
    // 1 + INT_MAX does not fit in an int. The sum has to stop at the top, since a wrapped negative
    // one would be floored to 0 and wipe the stock.
    GameConstan::AddNumberDoubleCoin(INT_MAX);
    EXPECT_EQ(GameConstan::GetNumberDoubleCoin(), INT_MAX);

    // The mission counter drops a bad change rather than flooring it: 0 - 1 writes no key at all,
    // and 2 - 3 further down leaves 2.
    GameConstan::setNumberMission(-1);
    EXPECT_FALSE(store().hasKey("Text_mission_done"));
    EXPECT_FALSE(reopenedStore()->hasKey("Text_mission_done"));
    GameConstan::setNumberMission(2);
    GameConstan::setNumberMission(-3);
    EXPECT_EQ(GameConstan::getNumberMission(), 2) << "a change that would go negative is dropped";
}

TEST_F(WalletTest, OnlyTheMissionCounterStarsAndMarkersSaveAtOnce) {
    GameConstan::AddCoin(10);
    GameConstan::AddGem(1);
    GameConstan::AddHeart(-1);
    GameConstan::AddNumberNotFire(1);
    // Checked before the three saving calls below, so only the adds above could have put the coins
    // there.
    EXPECT_FALSE(reopenedStore()->hasKey("PlayerCoins")) << "not saved yet";

    GameConstan::setNumberMission(1);
    // The star count comes first and the key second: 3 is saved under "12".
    GameConstan::isSaveStar(3, "12");
    // The marker text serves as both key and value.
    GameConstan::isSaveSomeThing("Mission: Chef's Welcome");
    auto saved = reopenedStore();
    EXPECT_EQ(saved->getInt("Text_mission_done"), 1);
    EXPECT_EQ(saved->getInt("12"), 3);
    EXPECT_EQ(saved->getString("Mission: Chef's Welcome"), "Mission: Chef's Welcome");
    EXPECT_EQ(GameConstan::getStar("12"), 3);
}

TEST_F(WalletTest, CoinAndGemSumsStopAtThe32BitLimits) {
    struct Case {
        const char* what;
        const char* key;
        int stored;
        // Every function in the table takes one int, so a plain function pointer lets the same
        // loop drive AddCoin, TruCoin and AddGem.
        void (*change)(int);
        int number;
        int expected;
    };
    // Balances may go negative, as 20 - 50 = -30 shows; only the int limits stop them. Spending
    // INT_MIN is the subtle row: its negation does not fit in an int, and 0 - INT_MIN is one more
    // than INT_MAX, so the result stops at INT_MAX.
    const Case cases[] = {
        {"spend 50 of 20", "PlayerCoins", 20, GameConstan::TruCoin, 50, -30},
        {"add past the top", "PlayerCoins", INT_MAX - 1, GameConstan::AddCoin, 5, INT_MAX},
        {"add below the bottom", "PlayerCoins", INT_MIN + 1, GameConstan::AddCoin, -5, INT_MIN},
        {"spend past the bottom", "PlayerCoins", INT_MIN + 1, GameConstan::TruCoin, 5, INT_MIN},
        {"spend INT_MIN", "PlayerCoins", 0, GameConstan::TruCoin, INT_MIN, INT_MAX},
        {"gems past the top", "PlayerGems1", INT_MAX, GameConstan::AddGem, 1, INT_MAX},
        {"gems below the bottom", "PlayerGems1", -5, GameConstan::AddGem, INT_MIN, INT_MIN},
        {"gems spent", "PlayerGems1", 3, GameConstan::AddGem, -2, 1},
    };
    for (const Case& c : cases) {
        store().setInt(c.key, c.stored);
        c.change(c.number);
        EXPECT_EQ(store().getInt(c.key), c.expected) << c.what;
    }
}

// Puts one bar and one offer on screen with real text counters, so a test can tell which of them a
// wallet call redraws.
class WalletRefreshTest : public WalletTest {
protected:
    // These point into objects owned by the engine; a test that destroys one sets its pointers to
    // null.
    TopBarMap* bar = nullptr;
    NeedBuyCus* offer = nullptr;
    eng::Text* barCoins = nullptr;
    eng::Text* barGems = nullptr;
    eng::Text* offerGems = nullptr;

    // A counter object under the given parent; the bar and the offer are wired to it before they activate.
    static eng::Text* counter(eng::GameObject* parent, const char* name) {
        return parent->createChild(name)->addComponent<eng::Text>();
    }
    void SetUp() override {
        eng::GameObject* barObject = make("TopBar");
        barObject->setActive(false);
        barCoins = counter(barObject, "Coins");
        barGems = counter(barObject, "Gems");
        bar = barObject->addComponent<TopBarMap>();
        bar->txtCoins = barCoins;
        bar->txtGems = barGems;
        barObject->setActive(true);
        eng::GameObject* offerObject = make("BuyMore");
        // The offer shows the gem balance when it activates, so txtSpoon has to be assigned before
        // that.
        offerObject->setActive(false);
        offerGems = counter(offerObject, "Gems");
        offer = offerObject->addComponent<NeedBuyCus>();
        offer->txtSpoon = offerGems;
        offerObject->setActive(true);
        clearTexts();
    }
    // "-" can never be a balance, so any other text proves a redraw since the last clearing.
    void clearTexts() { barCoins->text = barGems->text = offerGems->text = "-"; }
};

TEST_F(WalletRefreshTest, ActivationPublishesStoresAbsentBalancesAndShowsTheOffersGems) {
    EXPECT_EQ(TopBarMap::instance.get(), bar);
    EXPECT_EQ(NeedBuyCus::intance.get(), offer);
    // Unlike the plain getters, the activations in SetUp store the defaults; the fallback of -1
    // proves the keys exist.
    EXPECT_EQ(store().getInt("PlayerCoins", -1), 0);
    EXPECT_EQ(store().getInt("PlayerGems1", -1), 3);
    EXPECT_EQ(GameSetting::_gameState, GameState::isPause);

    store().setInt("PlayerCoins", 40);
    store().setInt("PlayerGems1", 9);
    // This bar activates at once with no counters assigned; only the published instance and the
    // stored balances matter here.
    TopBarMap* second = make("TopBar2")->addComponent<TopBarMap>();
    EXPECT_EQ(TopBarMap::instance.get(), second) << "the bar last activated";
    EXPECT_EQ(store().getInt("PlayerCoins"), 40) << "present balances are kept";
    EXPECT_EQ(store().getInt("PlayerGems1"), 9);
    eng::GameObject* againObject = make("BuyMore2");
    againObject->setActive(false);
    NeedBuyCus* again = againObject->addComponent<NeedBuyCus>();
    again->txtSpoon = counter(againObject, "Gems");
    againObject->setActive(true);
    EXPECT_EQ(again->txtSpoon->text, "9") << "activation shows the balance";
}

TEST_F(WalletRefreshTest, CoinsRefreshTheBarGemsTheBarAndTheOfferSpendingRefreshesNothing) {
    store().setInt("PlayerCoins", 100);
    store().setInt("PlayerGems1", 5);
    clearTexts();
    GameConstan::TruCoin(30);
    EXPECT_EQ(barCoins->text, "-") << "TruCoin refreshes nothing";
    GameConstan::AddCoin(-10);
    // 100 - 30 - 10: the earlier spending was stored although not shown, and appears with the next
    // refresh.
    EXPECT_EQ(barCoins->text, "60");
    // A coin change redraws both counters of the bar, so the gems appear although they did not
    // change.
    EXPECT_EQ(barGems->text, "5");
    EXPECT_EQ(offerGems->text, "-") << "coins leave the offer alone";
    GameConstan::AddGem(-2);
    EXPECT_EQ(barGems->text, "3");
    EXPECT_EQ(offerGems->text, "3");
}

TEST_F(WalletRefreshTest, HiddenCountersStillRefreshAndGoneOnesAreSkipped) {
    bar->gameObject()->setActive(false);
    GameConstan::AddCoin(7);
    EXPECT_EQ(barCoins->text, "7") << "a live hidden bar is refreshed";

    engine().destroy(bar->gameObject());
    // The frame lets the destruction take effect before the reference is tested.
    frames(1);
    EXPECT_FALSE(TopBarMap::instance) << "a gone bar reads as absent";
    bar = nullptr;
    barCoins = barGems = nullptr;
    offerGems->text = "-";
    // Gems go from the default 3 to 1.
    GameConstan::AddGem(-2);  // as in a level: no map, only the offer
    EXPECT_EQ(offerGems->text, "1");
    engine().destroy(offer->gameObject());
    frames(1);
    EXPECT_FALSE(NeedBuyCus::intance);
    offerGems = nullptr;
    GameConstan::AddGem(1);
    GameConstan::AddCoin(1);
    // Both balances still change with nothing left to draw them: gems 1 + 1 and coins 7 + 1.
    EXPECT_EQ(GameConstan::GetGem(), 2);
    EXPECT_EQ(GameConstan::GetCoin(), 8);
}

TEST_F(WalletRefreshTest, ACopiedBarAndOfferDrawIntoTheirOwnCounters) {
    // The copies activate after the originals and so become the published instances.
    eng::GameObject* barCopy = engine().instantiate(*bar->gameObject());
    eng::GameObject* offerCopy = engine().instantiate(*offer->gameObject());
    clearTexts();
    GameConstan::AddGem(4);
    // 3 + 4 = 7. The text is looked up beneath the copy, so this passes only if the copied
    // component refers to its own child and not to the original's counter.
    EXPECT_EQ(barCopy->find("Gems")->getComponent<eng::Text>()->text, "7");
    EXPECT_EQ(offerCopy->find("Gems")->getComponent<eng::Text>()->text, "7");
    EXPECT_EQ(barGems->text, "-") << "only the bar last activated is refreshed";
    EXPECT_EQ(offerGems->text, "-");
}

TEST(GameConstanTest, ConvertTimeGivesTwoDigitMinutesAndSeconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Fractions are cut, not rounded, so 59.9 stays at 59 seconds. There is no hour field: 6000
    // seconds is 100 minutes, and the minutes grow to three digits.
    const Case cases[] = {{75.0f, "01:15"}, {0.0f, "00:00"}, {59.9f, "00:59"}, {300.0f, "05:00"}, {6000.0f, "100:00"}};
    for (const Case& c : cases) EXPECT_EQ(GameConstan::convertTime(c.seconds), c.text) << c.seconds;
}

}  // namespace
