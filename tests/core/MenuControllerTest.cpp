// The main menu's start step: the start counter, the choice and read of the configuration, the daily popup.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/GameConstan.h"
#include "core/GameSetting.h"
#include "core/MenuController.h"
#include "core/RemoteConfig.h"
#include "platform/AppInfo.h"
#include "platform/DateTime.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PropertyList.h"
#include "platform/SettingsStore.h"
#include "support/Harness.h"

namespace {

using Keys = std::map<std::string, std::string>;

// Starts the main menu against configuration files written for each test, then reads the result
// back from the settings store and the captured log. A map of keys becomes property list text,
// pack() puts that text where the packed configuration is read from, and startMenu() adds a new
// controller and runs one frame so that its start step happens. Whatever should influence a start
// therefore has to be packed or stored before startMenu(). The store keeps its values between the
// starts of one test, so the table-driven tests set or delete the keys they depend on in each
// round.
std::string plist(const Keys& keys) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>";
    // Keys and values go in unescaped, so a value holding & or < would produce malformed XML. The
    // map sorts by byte value, capitals before small letters, which puts "AdsOnMenu" first and the
    // custom_popup_ keys last.
    for (const auto& [k, v] : keys) xml += "<key>" + k + "</key><string>" + v + "</string>";
    return xml + "</dict></plist>";
}

// Every key the menu copies, with the custom popup enabled for this application version.
Keys fullConfig() {
    // "Version" is the running application's own version, so the popup's version condition holds
    // until a test overwrites it. A test can then break one condition by changing one key.
    return {{"Version", plat::AppInfo::version()}, {"custom_popup_name", "News"}, {"custom_popup_text", "Hello"},
            {"custom_popup_url", "https://example.org/"}, {"CanshowCustomPopup", "YES"}, {"AdsOnMenu", "ON"}};
}

class MenuControllerTest : public test::Harness {
protected:
    // The data path must point at the test's own folder before a menu starts, or the start step
    // would read the game's real configuration. Log capture begins here so that the lines of the
    // first start are already caught.
    MenuControllerTest() {
        dataDir_ = saveDir() / "content";
        std::filesystem::create_directories(dataDir_ / "Raw");
        plat::Paths::setDataPath(dataDir_);
        plat::Log::startCapture();
    }
    // The data path and the log capture are static state and outlive the fixture, so both are put
    // back for the tests that follow.
    ~MenuControllerTest() override {
        plat::Log::stopCapture();
        plat::Paths::setDataPath(GAME_SOURCE_DIR "/content");
    }

    // The file name is fixed, so a second call replaces the configuration of the first and the
    // next start reads the new text.
    void pack(const std::string& text) { plat::Paths::writeFile(dataDir_ / "Raw/Skilloro.plist", text); }
    // One load of the main menu: its controller's start step runs before the first frame.
    MenuController* startMenu() {
        // A component runs its start step once, so each simulated start needs a new controller.
        // The frame has to run before the caller looks at the store.
        auto* menu = make("MenuManager")->addComponent<MenuController>();
        frames(1);
        return menu;
    }
    plat::SettingsStore& store() { return plat::SettingsStore::current(); }

    std::filesystem::path dataDir_;
};

TEST_F(MenuControllerTest, EachStartCountsAndTheCustomPopupRunsOnceADay) {
    pack(plist(fullConfig()));
    const int today = plat::DateTime::now().day();
    startMenu();
    EXPECT_EQ(store().getInt("NumberOpenGame"), 1);
    EXPECT_EQ(store().getInt("ShowCustomPopUp"), today) << "the hook ran and noted the day";
    EXPECT_EQ(store().getString("AdsOnMenu"), "ON");
    EXPECT_TRUE(plat::Log::contains("Version code:::")) << "empty on the first start";

    startMenu();
    EXPECT_EQ(store().getInt("NumberOpenGame"), 2);

    // A null key leaves the full configuration as it is; otherwise this one key gets the given
    // value.
    struct Case {
        const char* what;
        const char* key;
        const char* value;
        bool runs;
    };
    // The first row meets all the conditions and each other row breaks just one. Lower-case "yes"
    // counts as off, so the switch is compared with exact letter case.
    const Case cases[] = {
        {"enabled, last run on another day", nullptr, nullptr, true},
        {"switch in other letter case", "CanshowCustomPopup", "yes", false},
        {"switch off", "CanshowCustomPopup", "NO", false},
        {"configuration of another version", "Version", "0.9.9", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Keys keys = fullConfig();
        if (c.key) keys[c.key] = c.value;
        pack(plist(keys));
        // Gives a day from 1 to 31 that is never today: 15 becomes 16, 30 becomes 31, and 31
        // becomes 31 % 31 + 1 = 1.
        const int otherDay = today % 31 + 1;
        store().setInt("ShowCustomPopUp", otherDay);
        startMenu();
        // The hook overwrites the stored day with today, so a day still equal to otherDay shows
        // that it did not run.
        EXPECT_EQ(store().getInt("ShowCustomPopUp"), c.runs ? today : otherDay);
        // The switch is copied to the store whether or not the popup runs, also when the
        // configuration is for another version.
        EXPECT_EQ(store().getString("CanshowCustomPopup"), keys["CanshowCustomPopup"]);
    }
    store().setInt("ShowCustomPopUp", today);
    pack(plist(fullConfig()));
    startMenu();
    EXPECT_EQ(store().getInt("ShowCustomPopUp"), today) << "same day: no second run";
}

TEST_F(MenuControllerTest, TheDownloadedConfigurationWinsWhenItsFileExistsElseThePackedOne) {
    // The two configurations differ in custom_popup_name alone, so the stored name tells which
    // file was read.
    Keys packed = fullConfig(), downloaded = fullConfig();
    packed["custom_popup_name"] = "packed";
    downloaded["custom_popup_name"] = "downloaded";
    pack(plist(packed));
    // Same file name as the packed configuration but in another folder, so both exist side by side
    // and the choice rests on PATH_PLIST.
    const auto file = saveDir() / "Skilloro.plist";
    plat::Paths::writeFile(file, plist(downloaded));

    struct Case {
        const char* what;
        const char* pathPlist;  // nullptr: key absent
        const char* source;
    };
    // These strings must outlive the table below, which keeps only their c_str() pointers.
    const std::string present = file.string(), missing = (saveDir() / "gone.plist").string();
    const Case cases[] = {
        {"no download", nullptr, "packed"},
        {"downloaded file present", present.c_str(), "downloaded"},
        {"downloaded file deleted", missing.c_str(), "packed"},
        {"empty path", "", "packed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The store carries over from the previous row, so an absent key has to be deleted
        // explicitly. An empty path is a different state from no key, yet both lead to the packed
        // file.
        if (c.pathPlist) store().setString("PATH_PLIST", c.pathPlist);
        else store().deleteKey("PATH_PLIST");
        startMenu();
        EXPECT_EQ(store().getString("custom_popup_name"), c.source);
        EXPECT_EQ(store().getString("KEY_CONTENT_PLIST"), plist(std::string(c.source) == "packed" ? packed : downloaded))
            << "the whole text is kept";
    }
}

// The rows pin down the order of the start step: store the whole text, parse it, copy the popup
// keys and then "Version", check the popup, count the start, copy "AdsOnMenu". A failure keeps
// what was stored before it and skips the rest. Without "custom_popup_url", for example, the name
// and text are stored, but there is no counter and no "AdsOnMenu".
TEST_F(MenuControllerTest, ABrokenConfigurationEndsTheStartStepWhereItFailsWithALogLine) {
    struct Case {
        const char* what;
        std::string text;  // empty: no file at all
        bool contentStored;
        // Keys that must be present afterwards; the list need not be complete. An empty list means
        // that nothing was copied.
        std::vector<std::string> copied;  // keys stored by this start
        bool counted;
        bool adsCopied;
        const char* log;
    };
    Keys noVersion = fullConfig(), noAds = fullConfig(), noUrl = fullConfig();
    noVersion.erase("Version");
    noAds.erase("AdsOnMenu");
    noUrl.erase("custom_popup_url");
    const Case cases[] = {
        {"no file", "", false, {}, false, false, "cannot be read"},
        {"not a property list", "<plist><dict><key>Version</key>", true, {}, false, false, "does not parse"},
        {"root is not a dictionary", "<plist><array/></plist>", true, {}, false, false, "does not parse"},
        {"no \"Version\"", plist(noVersion), true,
         {"custom_popup_name", "custom_popup_text", "custom_popup_url", "CanshowCustomPopup"}, false, false,
         "no \"Version\""},
        {"no \"custom_popup_url\"", plist(noUrl), true, {"custom_popup_name", "custom_popup_text"}, false, false,
         "no \"custom_popup_url\""},
        {"no \"AdsOnMenu\"", plist(noAds), true, {"custom_popup_name", "Version"}, true, false, "no \"AdsOnMenu\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing the store ties every key found later to this start. The "earlier" text set next
        // is a marker: it survives only if the start step fails before it stores the new content.
        store().deleteAll();
        store().setString("KEY_CONTENT_PLIST", "earlier");
        // The previous row's file would otherwise still be there, and the "no file" row would have
        // something to read.
        std::filesystem::remove(dataDir_ / "Raw/Skilloro.plist");
        if (!c.text.empty()) pack(c.text);
        plat::Log::clearCapture();

        startMenu();
        EXPECT_EQ(store().getString("KEY_CONTENT_PLIST"), c.contentStored ? c.text : "earlier");
        for (const auto& key : c.copied) EXPECT_TRUE(store().hasKey(key)) << key;
        if (c.copied.empty()) {
            // custom_popup_name stands for the whole set, because it comes first among the copied
            // keys.
            EXPECT_FALSE(store().hasKey("custom_popup_name"));
        }
        EXPECT_EQ(store().hasKey("NumberOpenGame"), c.counted);
        EXPECT_EQ(store().hasKey("AdsOnMenu"), c.adsCopied);
        EXPECT_EQ(store().hasKey("ShowCustomPopUp"), c.counted) << "the popup check comes just before the counter";
        EXPECT_TRUE(plat::Log::contains(c.log));
    }
}

// Outside text reaches the log as a short excerpt with its control characters escaped, and an over-long
// configuration never reaches the settings.
TEST_F(MenuControllerTest, TheConfigurationIsLoggedAsAnEscapedExcerptAndAnOverLongOneIsNotStored) {
    Keys keys = fullConfig();
    keys["AdsOnMenu"] = "\x1b]0;owned\x07\x1b[2J";  // the first key, so within the excerpt
    // Makes the text far longer than an excerpt, so the size limit checked below means something.
    keys["custom_popup_text"] = std::string(5000, 'x');
    pack(plist(keys));
    startMenu();
    std::string logged;
    // rfind with position 0 matches only at the start of the line, so this is a prefix test.
    for (const auto& line : plat::Log::captured())
        if (line.text.rfind("Content of plist menu::", 0) == 0) logged = line.text;
    // The doubled backslashes look for the escaped spelling, a visible \x1b, while the next check
    // makes sure that no raw escape character is left.
    EXPECT_NE(logged.find("\\x1b]0;owned\\x07\\x1b[2J"), std::string::npos) << logged;
    EXPECT_EQ(logged.find('\x1b'), std::string::npos);
    EXPECT_LT(logged.size(), 400u);

    store().setString("KEY_CONTENT_PLIST", "earlier");
    // The value alone is kMaxBytes long, so with the XML around it the file is certain to exceed
    // the limit.
    keys["custom_popup_text"] = std::string(RemoteConfig::kMaxBytes, 'x');
    pack(plist(keys));
    plat::Log::clearCapture();
    startMenu();
    EXPECT_EQ(store().getString("KEY_CONTENT_PLIST"), "earlier");
    EXPECT_TRUE(plat::Log::contains("more than 262144"));
}

TEST_F(MenuControllerTest, ThePackedConfigurationHoldsEveryKeyTheGameReadsAsText) {
    // Replaces the fixture's folder with the game's own content, so this test checks the
    // configuration that the repository holds.
    plat::Paths::setDataPath(GAME_SOURCE_DIR "/content");
    auto text = plat::Paths::readFile(RemoteConfig::sourceFile());
    ASSERT_TRUE(text);
    auto config = plat::PropertyList::parse(*text);
    ASSERT_TRUE(config);
    for (const char* key : {"Version", "custom_popup_name", "custom_popup_text", "custom_popup_url",
                            "CanshowCustomPopup", "AdsOnMenu", "AdsOnPause", "rateCounter1", "rateCounter2",
                            "CanRate_", "RateSystem", "rateText", "rateTextStand", "numberCoinReward",
                            "numberGemReward", "numberCoinRewardCongRat", "numberGemRewardCongRat"}) {
        SCOPED_TRACE(key);
        // Stops at the first missing key, because at() on the next line would throw for it.
        ASSERT_TRUE(config->count(key));
        EXPECT_EQ(config->at(key).kind(), plat::PlistValue::Kind::String);
    }
    // std::stoi throws on text that does not begin with a number, so a non-numeric value fails the
    // test as well as zero or a negative one.
    for (const char* number : {"rateCounter1", "rateCounter2", "numberCoinReward", "numberGemReward"})
        EXPECT_GT(std::stoi(config->at(number).text()), 0) << number;
    EXPECT_EQ(config->at("CanRate_").text(), "YES");
    EXPECT_EQ(config->at("RateSystem").text(), "ON");

    startMenu();
    EXPECT_EQ(store().getInt("NumberOpenGame"), 1);
    // "AdsOnMenu" is the last key copied, so finding it shows that no earlier step ended the
    // start.
    EXPECT_EQ(store().getString("AdsOnMenu"), config->at("AdsOnMenu").text()) << "the whole start step ran";
}

// The flag is already false before the first press and must still be false after it; the second
// press sets it and the third clears it. Simply negating the flag on each press would fail at the
// first row.
TEST_F(MenuControllerTest, TheDeveloperSwitchUnlocksEveryLevelOnItsSecondPress) {
    pack(plist(fullConfig()));
    MenuController* menu = startMenu();
    // The flag is static and shared with other tests, so it is set to a known value here and
    // cleared again at the end.
    GameSetting::unlock_aLl_level = false;
    const struct {
        const char* caption;
        bool unlocked;
    } presses[] = {{"Close All Level", false}, {"Unlock All Level", true}, {"Close All Level", false}};
    for (const auto& p : presses) {
        menu->ClickUnlock();
        EXPECT_EQ(GameSetting::unlock_aLl_level, p.unlocked);
    }
    GameSetting::unlock_aLl_level = false;
}

}  // namespace
