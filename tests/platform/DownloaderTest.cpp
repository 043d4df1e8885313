// Downloads from local files and from a local HTTP server: callbacks, their order, saving and refusals.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/CurlLibrary.h"
#include "platform/Downloader.h"
#include "platform/LocalHttpServer.h"
#include "platform/Log.h"
#include "support/TempFolder.h"

namespace {
namespace fs = std::filesystem;
using plat::Downloader;
using testsupport::LocalHttpServer;

// Reads raw bytes, so the comparison is exact. A file that cannot be opened gives an empty string,
// not an error.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The temporary stream closes at the end of the statement, so the bytes are in the file before a
// download reads it.
void writeFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Everything the downloader reported, in order.
struct Recorder {
    std::vector<std::string> events;  // "progress", "completed", "saved", "error"
    std::vector<float> fractions;
    std::string data, path, error;

    // The events without progress, for cases where the number or presence of progress reports is
    // not what the test is about.
    std::vector<std::string> outcome() const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e != "progress") out.push_back(e);
        return out;
    }

    // The callbacks hold a pointer to this recorder, so it must stay in place while subscribed.
    // Tests clear it with rec = {}, which assigns into the same object and keeps the pointer
    // valid.
    Downloader::Listener listener() {
        return {[this](const std::string& d) { events.push_back("completed"), data = d; },
                [this](const std::string& p) { events.push_back("saved"), path = p; },
                [this](const std::string& e) { events.push_back("error"), error = e; },
                [this](float f) {
                    // A run of progress reports is stored as one event, so the expected order does
                    // not depend on how many pieces the data came in. Each fraction is still kept.
                    if (events.empty() || events.back() != "progress") events.push_back("progress");
                    fractions.push_back(f);
                }};
    }
};

// A test calls download(), then pump(), and then compares what the recorder holds. The save folder
// lies apart from the input folder, so whatever appears there was put there by the downloader.
class DownloaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Many tests provoke failures on purpose, and their log lines would clutter the output.
        plat::Log::setQuiet(true);
        fs::create_directories(root / "in");
        // The folder is only named here, not created, so the first save has to create it.
        saveDir = root / "out";
        downloader.setSaveFolder(saveDir);
        downloader.subscribe(rec.listener());
    }
    void TearDown() override { plat::Log::setQuiet(false); }

    // Polls like the engine does each frame until every download has reported.
    void pump() {
        // A download that never reports would otherwise loop forever. The limit is far above the
        // 300 ms timeout that one of the tests sets.
        auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (downloader.isDownloading() && std::chrono::steady_clock::now() < limit) {
            downloader.poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // An ASSERT leaves only pump(), not the test that called it, so the test's own checks
        // still run after this failure.
        ASSERT_FALSE(downloader.isDownloading()) << "download never reported";
    }

    // A missing folder counts as empty, since a refused download need not have created it. The
    // order of directory entries is unspecified, so this suits checks for no file or for a single
    // one.
    std::vector<std::string> savedFolderEntries() const {
        std::vector<std::string> names;
        if (fs::exists(saveDir))
            for (auto& e : fs::directory_iterator(saveDir)) names.push_back(e.path().filename().string());
        return names;
    }

    // Declared before root, because members are initialized in this order and root takes its path
    // from folder.
    test::TempFolder folder;
    fs::path root = folder.path(), saveDir;
    Downloader downloader;
    Recorder rec;
};

// Progress appears once even when it was reported many times, because the recorder joins
// neighbouring reports.
const std::vector<std::string> kSuccess = {"progress", "completed", "saved"};
const std::vector<std::string> kFailure = {"error"};

TEST_F(DownloaderTest, LocalFilesAreReadAndSavedUnderTheirOwnName) {
    writeFile(root / "in" / "Skilloro5.db", "database bytes");
    writeFile(root / "in" / "my file.plist", "<plist/>");
    // The third address shows what is stripped or decoded: the scheme in any letter case, the
    // localhost host, %20 as a space, and the query, which leaves "my file.plist".
    struct Case {
        std::string address, name, content;
    } cases[] = {
        {(root / "in" / "Skilloro5.db").string(), "Skilloro5.db", "database bytes"},
        {"file://" + (root / "in" / "Skilloro5.db").string(), "Skilloro5.db", "database bytes"},
        {"FILE://localhost" + (root / "in" / "my%20file.plist").string() + "?x=1", "my file.plist", "<plist/>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        // Each case needs an empty folder, since the last check allows exactly one entry and two
        // cases save under the same name.
        fs::remove_all(saveDir);
        rec = {};
        // The second argument turns on saving and the third says that the address is local.
        downloader.download(c.address, true, true);
        EXPECT_TRUE(rec.events.empty()) << "callbacks run inside poll(), not inside download()";
        pump();
        EXPECT_EQ(rec.events, kSuccess);
        EXPECT_EQ(rec.data, c.content);
        EXPECT_EQ(fs::path(rec.path), saveDir / c.name);
        EXPECT_EQ(readFile(saveDir / c.name), c.content);
        EXPECT_EQ(savedFolderEntries(), std::vector<std::string>{c.name}) << "no temp file is left behind";
    }
}

TEST_F(DownloaderTest, BadAddressesFailThroughTheErrorCallbackAlone) {
    LocalHttpServer server;
    fs::create_directories(root / "in" / "sub");
    // Both modes are covered, since each refuses what belongs to the other: file addresses in
    // network mode and http addresses in local mode.
    struct Case {
        std::string address;
        bool local;
    } cases[] = {
        {"", false},
        {"", true},
        {"not an address", false},
        {"ftp://127.0.0.1/file.txt", false},
        {"file:///etc/hostname", false},  // a network download never reads local files
        {"http:///file.txt", false},
        {server.url("/"), false},           // no file name
        {server.url("/files/.."), false},   // would name the folder's parent
        {server.url("/files/?a=b"), false},
        {(root / "in" / "missing.db").string(), true},
        {(root / "in" / "sub").string(), true},  // a folder
        {(root / "in" / "..").string(), true},
        {(root / "in").string() + "/", true},
        {server.url("/files/x.txt"), true},  // a remote address while reading local files
        {"file://otherhost/tmp/x.txt", true},
        {"file://" + (root / "in" / "bad%zz").string(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        rec = {};
        downloader.download(c.address, true, c.local);
        // Even an address that is plainly wrong is not reported from inside download(), so a
        // caller sees one order of events for success and failure.
        EXPECT_TRUE(rec.events.empty());
        pump();
        EXPECT_EQ(rec.events, kFailure);
        EXPECT_FALSE(rec.error.empty());
    }
    EXPECT_TRUE(savedFolderEntries().empty());
}

TEST_F(DownloaderTest, HttpDownloadReportsProgressThenCompletedThenSaved) {
    LocalHttpServer server;
    fs::create_directories(saveDir);
    // The first case must replace this older file, which shows that a save overwrites an existing
    // name.
    writeFile(saveDir / "content.plist", "an older copy");
    struct Case {
        std::string path, name;
        // A reference, so that the big body is not copied into the table.
        const std::string& body;
    } cases[] = {
        {"/files/content.plist?v=3#top", "content.plist", LocalHttpServer::body()},
        {"/big.bin", "big.bin", LocalHttpServer::bigBody()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        rec = {};
        // With the last two arguments left out, the download is a network one and is saved.
        downloader.download(server.url(c.path));
        pump();
        EXPECT_EQ(rec.events, kSuccess);
        EXPECT_EQ(rec.data, c.body);
        EXPECT_EQ(fs::path(rec.path), saveDir / c.name);
        EXPECT_EQ(readFile(saveDir / c.name), c.body);
        // Stops the test here if there are no fractions, since back() on an empty vector is
        // undefined.
        ASSERT_FALSE(rec.fractions.empty());
        // Progress may repeat a value but must not go back, and the last report has to be exactly
        // 1.
        EXPECT_TRUE(std::is_sorted(rec.fractions.begin(), rec.fractions.end()));
        EXPECT_EQ(rec.fractions.back(), 1.0f);
    }
}

TEST_F(DownloaderTest, HttpFailuresWriteNothing) {
    LocalHttpServer server;
    // Short enough for the slow address to run into it within the test. The missing file fails
    // through its HTTP status instead.
    downloader.setTotalTimeout(std::chrono::milliseconds(300));
    for (std::string path : {"/missing.txt", "/slow.txt"}) {
        SCOPED_TRACE(path);
        rec = {};
        downloader.download(server.url(path));
        pump();
        // Some progress may come before a failure, so only the final outcome is compared.
        EXPECT_EQ(rec.outcome(), kFailure);
        if (path == "/missing.txt") {
            EXPECT_NE(rec.error.find("404"), std::string::npos) << rec.error;
        }
    }
    EXPECT_TRUE(savedFolderEntries().empty());
}

// The limit counts the bytes after decompression, with or without a declared length, and for local files too.
TEST_F(DownloaderTest, ADownloadPastItsLimitFailsAndWritesNothing) {
    LocalHttpServer server;
    writeFile(root / "in" / "large.db", std::string(70000, 'x'));
    // 64 << 10 is 65536 bytes, the number looked for in the error text. The test sizes lie on
    // either side: 60000 passes and 70000 is refused.
    constexpr std::size_t kLimit = 64 << 10;
    struct Case {
        std::string address;
        bool local;
        std::size_t expected;  // bytes delivered; 0: refused
    } cases[] = {
        {server.url("/unsized/60000"), false, 60000},
        {server.url("/gzip/60000"), false, 60000},
        {server.url("/big.bin"), false, 0},
        {server.url("/unsized/70000"), false, 0},
        {server.url("/gzip/4000000"), false, 0},
        {(root / "in" / "large.db").string(), true, 0},
    };
    downloader.setMaxBytes(kLimit);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        // Accepted cases save a file, and without this the empty-folder check of a later refused
        // case would find it.
        fs::remove_all(saveDir);
        rec = {};
        downloader.download(c.address, true, c.local);
        pump();
        if (c.expected) {
            EXPECT_EQ(rec.outcome(), (std::vector<std::string>{"completed", "saved"}));
            EXPECT_EQ(rec.data.size(), c.expected);
            continue;
        }
        EXPECT_EQ(rec.outcome(), kFailure);
        EXPECT_NE(rec.error.find("limit of 65536 bytes"), std::string::npos) << rec.error;
        EXPECT_TRUE(savedFolderEntries().empty());
    }
}

TEST_F(DownloaderTest, WithoutAutoSaveOnlyCompletedIsReported) {
    LocalHttpServer server;
    downloader.download(server.url("/files/a.txt"), false);
    pump();
    EXPECT_EQ(rec.events, (std::vector<std::string>{"progress", "completed"}));
    // Turning saving off changes only the file and its callback; the data is still handed over in
    // full.
    EXPECT_EQ(rec.data, LocalHttpServer::body());
    EXPECT_TRUE(savedFolderEntries().empty());
}

TEST_F(DownloaderTest, AFailedSaveIsAnErrorNotACompletion) {
    writeFile(root / "in" / "a.txt", "bytes");
    writeFile(root / "blocker", "a file where the save folder should be");
    // The save folder's path is taken by an ordinary file, so no folder can be created there. The
    // read itself works, which shows that "completed" is held back until the save has succeeded.
    downloader.setSaveFolder(root / "blocker");
    downloader.download((root / "in" / "a.txt").string(), true, true);
    pump();
    EXPECT_EQ(rec.events, kFailure);

    rec = {};
    // With no save folder set, a download that asks for saving ends as an error too, and does not
    // fall back to another place.
    downloader.setSaveFolder({});
    downloader.download((root / "in" / "a.txt").string(), true, true);
    pump();
    EXPECT_EQ(rec.events, kFailure);

    // The saved name is taken by a folder: the rename fails and the folder stays.
    rec = {};
    fs::create_directories(root / "taken" / "a.txt");
    downloader.setSaveFolder(root / "taken");
    downloader.download((root / "in" / "a.txt").string(), true, true);
    pump();
    EXPECT_EQ(rec.events, kFailure);
    EXPECT_NE(rec.error.find("cannot save"), std::string::npos) << rec.error;
    EXPECT_TRUE(fs::is_directory(root / "taken" / "a.txt"));
}

TEST_F(DownloaderTest, ListenersMayUnsubscribeAndStartDownloadsFromCallbacks) {
    writeFile(root / "in" / "a.txt", "first");
    writeFile(root / "in" / "b.txt", "second");
    // Declared before the call because the callback captures it by reference. The callback first
    // runs in a later poll(), when id already holds the value returned by subscribe().
    int id = 0;
    std::vector<std::string> quitter;
    // This listener changes the downloader while it is being called: it removes itself and queues
    // another download. Its error and progress callbacks are null, so the downloader has to skip
    // callbacks that are not set.
    id = downloader.subscribe({[&](const std::string&) {
                                   quitter.push_back("completed");
                                   downloader.unsubscribe(id);
                                   downloader.download((root / "in" / "b.txt").string(), true, true);
                               },
                               [&](const std::string&) { quitter.push_back("saved"); }, nullptr, nullptr});
    downloader.download((root / "in" / "a.txt").string(), true, true);
    pump();
    // After unsubscribing in "completed" it gets neither the "saved" of the same download nor
    // anything of the second one.
    EXPECT_EQ(quitter, std::vector<std::string>{"completed"});
    // The other listener is unaffected and sees both downloads in full, one after the other.
    // pump() keeps going because the second was queued before the first had finished reporting.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"progress", "completed", "saved", "progress", "completed",
                                                    "saved"}));
    EXPECT_EQ(rec.data, "second");
}

// libcurl is opened at the first network download. Without it every network download fails through the error
// callback alone, with a log line, and local files are still read.
TEST_F(DownloaderTest, WithoutLibcurlNetworkDownloadsFailAndLocalReadsStillWork) {
    // The server is running and the address is good, so the failure below can come only from the
    // library.
    LocalHttpServer server;
    writeFile(root / "in" / "a.txt", "local bytes");
    plat::CurlLibrary::useFile("libcurl-missing.so.0");
    // The default library name returns when the test is left in whatever way, so later network
    // tests can open libcurl again.
    struct Restore {
        ~Restore() { plat::CurlLibrary::useFile(plat::CurlLibrary::kFile); }
    } restore;
    plat::Log::startCapture();
    // The second attempt shows that a failed opening is reported the same way each time, not just
    // once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        rec = {};
        downloader.download(server.url("/files/content.plist"));
        EXPECT_TRUE(rec.events.empty());
        pump();
        EXPECT_EQ(rec.events, kFailure);
        EXPECT_EQ(rec.error, plat::CurlLibrary::kMissing);
    }
    EXPECT_TRUE(plat::Log::contains("cannot use libcurl-missing.so.0"));
    EXPECT_TRUE(plat::Log::contains("failed: libcurl is not available"));
    plat::Log::stopCapture();
    EXPECT_TRUE(savedFolderEntries().empty());

    rec = {};
    // The library is still set to the missing name here, so this success shows that local reads do
    // without it.
    downloader.download((root / "in" / "a.txt").string(), true, true);
    pump();
    EXPECT_EQ(rec.events, kSuccess);
    EXPECT_EQ(rec.data, "local bytes");
}

TEST_F(DownloaderTest, CancelAllDropsPendingDownloadsSilently) {
    LocalHttpServer server;
    downloader.download(server.url("/slow.txt"));
    // One poll gets the slow transfer under way, so cancelAll() meets a running download as well
    // as one that is only queued.
    downloader.poll();
    // This address would give an error at the next poll, so cancelAll() must also drop failures
    // that have not been reported yet.
    downloader.download("");
    downloader.cancelAll();
    EXPECT_FALSE(downloader.isDownloading());
    // Callbacks run only in poll(), so the silence is proved by polling once more after the
    // cancel.
    downloader.poll();
    EXPECT_TRUE(rec.outcome().empty());
}

}  // namespace
