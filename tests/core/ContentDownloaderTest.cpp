// The start-up download: database and configuration phases from local files and a local HTTP server, the check
// of what comes in, and the main menu reached in every case.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "content/LevelContent.h"
#include "core/CaptionBlink.h"
#include "core/ContentDownloader.h"
#include "core/Database.h"
#include "core/DatabaseFile.h"
#include "core/GameSetting.h"
#include "core/LevelQueries.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "platform/Downloader.h"
#include "platform/LocalHttpServer.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Reachability.h"
#include "platform/SettingsStore.h"
#include "scenes/ContentDownloaderTemplate.h"
#include "support/Harness.h"

namespace {
namespace fs = std::filesystem;
using testsupport::LocalHttpServer;

// Runs a ContentDownloader in a StartUp scene that leads to MainMenu and judges each launch by
// what it leaves: the active scene, the two settings keys, the kept files and the captured log.
// The fixture prepares source files and gives both keys a known old value. A test describes its
// launch in a Setup, which the scene builder reads while StartUp loads, so it has to be stored
// before loadScene(0). Most tests leave that to reachMenu, while those that check the first frame
// or a running download load the scene themselves.
constexpr const char* kOldPath = "kept from an earlier launch";
// The smallest configuration the tests expect to be accepted. It is written to disk without a
// final newline, so the kept copy can be compared with this text byte for byte.
constexpr const char* kPlist =
    "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>Version</key><string>1.0</string></dict></plist>";

// A file that cannot be opened reads as an empty string, so a match with non-empty text also shows
// that the file exists.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Builds the folders, files, keys and scenes in its constructor, before a test body runs. Log
// capture starts there too and ends in the destructor, so plat::Log::contains sees the lines of
// the current test.
class ContentDownloaderTest : public test::Harness {
protected:
    // The defaults let a test name only the fields it changes. Designated initialisers must follow
    // the declaration order, so moving a field here can break the tests that use it.
    struct Setup {
        std::string database{};
        std::string plist{};
        bool fromDisk = false;
        std::chrono::milliseconds totalTimeout{20000};
        bool withDownloader = true;
    };

    ContentDownloaderTest() {
        plat::Log::setQuiet(true);
        plat::Log::startCapture();
        in = saveDir() / "in";
        fs::create_directories(in);
        // The file name matters: a download is kept under the last part of its address, and the
        // tests look for this name in the download folder.
        fs::copy_file(content::databasePath(), in / "Skilloro5.db");
        std::ofstream(in / "Skilloro.plist") << kPlist;
        std::ofstream(in / "junk.db") << "<html>captive portal</html>";
        // A recognisable old value shows whether a key was left alone, which an empty one could
        // not tell from a key that was cleared.
        store().setString("PATH_DATABASE", kOldPath);
        store().setString("PATH_PLIST", kOldPath);

        // The builder runs at each load of scene 0 and reads setup at that moment, so one test can
        // launch several times with different settings.
        addScene(0, "StartUp", [this](eng::Scene&) {
            auto* c = make("ContentDownloader")->addComponent<ContentDownloader>();
            if (setup.withDownloader) c->downloader = std::make_shared<plat::Downloader>();
            c->fileUrlForDownload = setup.database;
            c->plistUrlForDownload = setup.plist;
            c->fromDisk = setup.fromDisk;
            c->totalTimeout = setup.totalTimeout;
            c->loadingTxt = c->gameObject()->createChild("loadingTxt")->addComponent<eng::Text>();
        });
        // Counts builds of the menu, so a second, late load of it can be noticed.
        addScene(1, "MainMenu", [this](eng::Scene&) { ++menusBuilt; });
    }
    ~ContentDownloaderTest() override { plat::Log::stopCapture(); }

    static plat::SettingsStore& store() { return plat::SettingsStore::current(); }

    // Runs the start-up scene until the main menu is up; HTTP transfers take real time.
    bool reachMenu(const Setup& s) {
        // Stored before the load because the StartUp builder reads it.
        setup = s;
        loadScene(0);
        // Shorter than the default total timeout of 20 seconds: a test that expects a transfer to
        // stall must set a smaller totalTimeout, or this gives up first.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (engine().activeSceneName() != "MainMenu" && std::chrono::steady_clock::now() < deadline) {
            frames(1);
            // Gives a transfer real time between frames and keeps the loop from spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Checked again because the loop also ends at the deadline.
        return engine().activeSceneName() == "MainMenu";
    }

    fs::path kept(const std::string& name) const { return ContentDownloader::downloadFolder() / name; }

    Setup setup;
    fs::path in;
    int menusBuilt = 0;
};

TEST_F(ContentDownloaderTest, EmptyAddressesOpenTheMenuInTheFirstFrameAndKeepBothKeys) {
    // Loaded by hand instead of through reachMenu, which would also accept a menu that needed many
    // frames. Here exactly one frame is allowed.
    setup = {};
    loadScene(0);
    frames(1);
    EXPECT_EQ(engine().activeSceneName(), "MainMenu");
    EXPECT_EQ(store().getString("PATH_DATABASE"), kOldPath);
    EXPECT_EQ(store().getString("PATH_PLIST"), kOldPath);
    EXPECT_TRUE(plat::Log::contains("No download address is configured for the level database"));
    EXPECT_FALSE(plat::Log::contains("failed")) << "no address is no failed download";
}

TEST_F(ContentDownloaderTest, TheStartUpAsksForTheMachinesReachabilitySoTheMenusFindItAnswered) {
    using plat::NetworkReachability;
    using plat::Reachability;
    // A fixed answer makes the result independent of the network of the machine running the tests.
    Reachability::setProbe([] { return NetworkReachability::ViaLocalAreaNetwork; });
    EXPECT_FALSE(Reachability::known());
    setup = {};
    loadScene(0);
    frames(1);
    // Waits through up to 5000 pauses of a millisecond. No frames run meanwhile, so the answer has
    // to arrive without the engine's help.
    for (int i = 0; i < 5000 && !Reachability::known(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(Reachability::known());
    EXPECT_EQ(Reachability::internetReachability(), NetworkReachability::ViaLocalAreaNetwork);
    // The reachability state is static and outlives this test, so the answer is set to a fixed
    // value again.
    Reachability::setInternetReachability(NetworkReachability::NotReachable);
}

TEST_F(ContentDownloaderTest, TheShippedObjectHasNoAddressesSoTheMenuOpensAtOnce) {
    scenes::registerContentDownloaderTemplate(engine().resources());
    // Takes the place of the fixture's StartUp scene, so the object comes from the registered
    // template with its own field values, not from setup.
    addScene(0, "StartUp", [this](eng::Scene&) { engine().resources().instantiate("Prefab/ContentDownloader"); });
    loadScene(0);
    // Inspected before the first frame, since that frame opens the menu and ends the scene this
    // object belongs to. The pointer is not used after it.
    auto* shipped = find("ContentDownloader(Clone)")->getComponent<ContentDownloader>();
    EXPECT_NE(shipped->downloader, nullptr);
    EXPECT_EQ(shipped->fileUrlForDownload, "");
    EXPECT_EQ(shipped->plistUrlForDownload, "");
    frames(1);
    EXPECT_EQ(engine().activeSceneName(), "MainMenu");
    EXPECT_EQ(store().getString("PATH_DATABASE"), kOldPath);
}

TEST_F(ContentDownloaderTest, WithoutADownloaderTheMenuStillOpens) {
    // The address is a good one, so the absent downloader is the only thing that can keep the key
    // from changing.
    ASSERT_TRUE(reachMenu({.database = (in / "Skilloro5.db").string(), .fromDisk = true, .withDownloader = false}));
    EXPECT_TRUE(plat::Log::contains("Downloader not initialised!"));
    EXPECT_EQ(store().getString("PATH_DATABASE"), kOldPath);
}

TEST_F(ContentDownloaderTest, GoodDatabaseThenEmptyConfigurationAddressStoresOnlyTheDatabaseAndOpensTheMenuOnce) {
    ASSERT_TRUE(reachMenu({.database = (in / "Skilloro5.db").string(), .fromDisk = true}));
    EXPECT_EQ(store().getString("PATH_DATABASE"), kept("Skilloro5.db").string());
    EXPECT_EQ(readAll(kept("Skilloro5.db")), readAll(content::databasePath()));
    EXPECT_EQ(store().getString("PATH_PLIST"), kOldPath);
    // This line marks the start of the configuration phase, which begins even though its address
    // is empty. The failure test relies on its absence.
    EXPECT_TRUE(plat::Log::contains("tai plist "));
    // One more second gives a sequence left over from the first scene the chance to load the menu
    // again, which would raise the count to 2.
    step(1);
    EXPECT_EQ(menusBuilt, 1) << "the configuration phase's pending sequence ends with the start-up scene";
    EXPECT_TRUE(fs::is_empty(ContentDownloader::incomingFolder()));
}

TEST_F(ContentDownloaderTest, BothPhasesFromLocalFilesStoreBothKeys) {
    ASSERT_TRUE(reachMenu({.database = (in / "Skilloro5.db").string(),
                           .plist = "file://" + (in / "Skilloro.plist").string(),
                           .fromDisk = true}));
    EXPECT_EQ(store().getString("PATH_DATABASE"), kept("Skilloro5.db").string());
    EXPECT_EQ(store().getString("PATH_PLIST"), kept("Skilloro.plist").string());
    EXPECT_EQ(readAll(kept("Skilloro.plist")), kPlist);
    step(1);
    EXPECT_EQ(menusBuilt, 1);
}

// A download that fails, or brings something unfit, leaves the key and an earlier good copy as they were.
TEST_F(ContentDownloaderTest, FailedOrUnfitDatabaseKeepsTheEarlierCopyAndSkipsTheConfigurationPhase) {
    struct Case {
        const char* what;
        std::string database{};
    };
    // None of these may reach the configuration phase: there is no file to read, the content is no
    // database, or the address gives no name to keep it under.
    const Case cases[] = {
        {"missing file", (in / "absent.db").string()},
        {"not a database", (in / "junk.db").string()},
        {"address with no file name", in.string() + "/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An output stream does not create folders, so the folder must exist before the earlier
        // copy is written.
        fs::create_directories(ContentDownloader::downloadFolder());
        // Has the same name as the unfit download of the second case, so an overwrite before the
        // check would show.
        std::ofstream(kept("junk.db")) << "earlier copy";
        // The cases share one fixture, so the count and the log start afresh for each.
        menusBuilt = 0;
        plat::Log::clearCapture();
        // The configuration file is good, so an unchanged PATH_PLIST means that its phase was
        // skipped and not that its file was turned down.
        ASSERT_TRUE(reachMenu({.database = c.database, .plist = (in / "Skilloro.plist").string(), .fromDisk = true}));
        EXPECT_EQ(store().getString("PATH_DATABASE"), kOldPath);
        EXPECT_EQ(store().getString("PATH_PLIST"), kOldPath) << "the configuration phase does not run";
        EXPECT_EQ(readAll(kept("junk.db")), "earlier copy");
        EXPECT_FALSE(plat::Log::contains("tai plist "));
        step(0.5);
        EXPECT_EQ(menusBuilt, 1);
    }
}

// The stars won on a downloaded copy are still there after the next launch's download replaced it.
TEST_F(ContentDownloaderTest, ALaunchThatDownloadsAgainKeepsTheStarsWonOnTheCopyInUse) {
    const Setup download{.database = (in / "Skilloro5.db").string(), .fromDisk = true};
    ASSERT_TRUE(reachMenu(download));
    // A separate store opened on the file sees only what was saved, not values that exist in
    // memory alone.
    ASSERT_EQ(plat::SettingsStore(plat::Paths::persistentDataPath() / "settings.db").getString("PATH_DATABASE"),
              kept("Skilloro5.db").string())
        << "the key is saved before the copy is used";
    ASSERT_TRUE(Database::update_Star_unlockl(1, 3));

    // Both launches happen in one process, so the checks remembered from the first are dropped to
    // make the second start like a new one.
    DatabaseFile::forgetChecks();
    plat::Log::clearCapture();
    ASSERT_TRUE(reachMenu(download));
    EXPECT_TRUE(plat::Log::contains("carried the progress of"));
    EXPECT_TRUE(plat::Log::contains("missions from " + kept("Skilloro5.db").string()));
    // STAR is static, and -1 is no star count, so the 3 below must come from the query and not
    // from an earlier read.
    GameSetting::STAR = -1;
    ASSERT_TRUE(LevelQueries::shared().LoadInfoGameplay(1));
    EXPECT_EQ(GameSetting::STAR, 3);
}

TEST_F(ContentDownloaderTest, ConfigurationThatIsNotAPropertyListIsNotStored) {
    // The database is good, so the configuration phase does run and its file is judged on its
    // content. A refusal there does not undo the database already stored.
    ASSERT_TRUE(reachMenu({.database = (in / "Skilloro5.db").string(), .plist = (in / "junk.db").string(),
                           .fromDisk = true}));
    EXPECT_EQ(store().getString("PATH_DATABASE"), kept("Skilloro5.db").string());
    EXPECT_EQ(store().getString("PATH_PLIST"), kOldPath);
}

TEST_F(ContentDownloaderTest, BothPhasesOverHttp) {
    LocalHttpServer server(in);
    // The folders in the addresses differ, but each file is kept under the last part alone:
    // "/files/Config.plist" becomes Config.plist.
    ASSERT_TRUE(reachMenu({.database = server.url("/folder/Skilloro5.db"), .plist = server.url("/files/Config.plist")}));
    EXPECT_EQ(store().getString("PATH_DATABASE"), kept("Skilloro5.db").string());
    EXPECT_EQ(store().getString("PATH_PLIST"), kept("Config.plist").string());
    EXPECT_EQ(readAll(kept("Config.plist")), LocalHttpServer::body());
    EXPECT_EQ(menusBuilt, 1);
}

TEST_F(ContentDownloaderTest, HttpFailuresAndAStalledServerStillReachTheMenu) {
    LocalHttpServer server(in);
    const char* paths[] = {"/folder/absent.db", "/files/Skilloro5.db", "/slow.txt"};
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        // Cuts a stalled transfer off after 300 ms. The good configuration address shows again
        // that a failed first phase skips the second.
        ASSERT_TRUE(reachMenu({.database = server.url(path),
                               .plist = server.url("/files/Config.plist"),
                               .totalTimeout = std::chrono::milliseconds(300)}));
        EXPECT_EQ(store().getString("PATH_DATABASE"), kOldPath);
        EXPECT_EQ(store().getString("PATH_PLIST"), kOldPath);
    }
}

// Each kind of download has its own limit, on the bytes after decompression.
TEST_F(ContentDownloaderTest, ADownloadPastTheLimitOfItsKindIsNotUsed) {
    LocalHttpServer server(in);
    // Asks for one byte more than allowed, the smallest size that must be refused: a limit of 1000
    // would give "/gzip/1001".
    const auto over = [&](const char* kind, std::size_t limit) { return server.url(std::string("/") + kind + "/" +
                                                                                 std::to_string(limit + 1)); };
    struct Case {
        const char* what;
        Setup setup;
        // The key that must keep its old value. In the configuration case that is PATH_PLIST only,
        // because the database before it is good and gets stored.
        const char* keptKey;
    };
    const Case cases[] = {
        {"database without a length", {.database = over("unsized", ContentDownloader::kDatabaseMaxBytes)},
         "PATH_DATABASE"},
        {"compressed database", {.database = over("gzip", ContentDownloader::kDatabaseMaxBytes)}, "PATH_DATABASE"},
        {"configuration",
         {.database = server.url("/folder/Skilloro5.db"),
          .plist = over("gzip", ContentDownloader::kConfigurationMaxBytes)},
         "PATH_PLIST"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A case may store a new database path, so the key is put back and the cases do not depend
        // on their order.
        store().setString("PATH_DATABASE", kOldPath);
        plat::Log::clearCapture();
        ASSERT_TRUE(reachMenu(c.setup));
        EXPECT_EQ(store().getString(c.keptKey), kOldPath);
        EXPECT_TRUE(plat::Log::contains("larger than the limit"));
        const fs::path incoming = ContentDownloader::incomingFolder();
        // The folder may never have been made, and is_empty throws for a path that does not exist,
        // so exists is asked first.
        EXPECT_TRUE(!fs::exists(incoming) || fs::is_empty(incoming));
    }
}

TEST_F(ContentDownloaderTest, TheCaptionBlinksWhileADownloadRuns) {
    LocalHttpServer server(in);
    // The slow address keeps the download pending, so the scene is stepped by hand instead of
    // waiting for the menu.
    setup = {.database = server.url("/slow.txt")};
    loadScene(0);
    const auto* caption = find("ContentDownloader/loadingTxt")->getComponent<eng::Text>();
    step(0.5);
    EXPECT_EQ(caption->text, "Loading...");
    // The alpha changes by 1 per second, so the tolerance of 0.02 allows a timing difference of
    // about 20 ms.
    EXPECT_NEAR(caption->color.a, 0.5f, 0.02f);
    step(0.5);
    EXPECT_NEAR(caption->color.a, 1.0f, 0.02f);
    // Still in the start-up scene, so both readings were taken during the download and the caption
    // pointer was valid.
    EXPECT_EQ(engine().activeSceneName(), "StartUp");
}

TEST(ContentDownloaderBlink, AlphaIsATriangleWaveOfTwoSeconds) {
    // The alpha rises from 0 to 1 in the first second and falls back in the next: 1.5 is half way
    // down, at 0.5, and 3 is one period after 1, at 1 again.
    const std::pair<double, float> cases[] = {{0, 0}, {0.25, 0.25f}, {1, 1}, {1.5, 0.5f}, {2, 0}, {3, 1}};
    for (auto [t, alpha] : cases) EXPECT_FLOAT_EQ(captionBlinkAlpha(t), alpha) << t;
}

}  // namespace
