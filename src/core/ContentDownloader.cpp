// The start-up downloads: database phase, configuration phase, each checked before use, then the main menu.
#include "core/ContentDownloader.h"

#include "core/CaptionBlink.h"
#include "core/DatabaseFile.h"
#include "core/GameConstan.h"
#include "engine/Engine.h"
#include "engine/MethodTable.h"
#include "engine/RefRemap.h"
#include "platform/Downloader.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PropertyList.h"
#include "platform/Reachability.h"
#include "platform/SettingsStore.h"

namespace fs = std::filesystem;

fs::path ContentDownloader::downloadFolder() { return plat::Paths::persistentDataPath() / "Downloads"; }

// Lies inside the download folder but apart from the kept files, so an unchecked download never
// overwrites one already in use.
fs::path ContentDownloader::incomingFolder() { return downloadFolder() / "incoming"; }

void ContentDownloader::onEnable() {
    if (!downloader) {
        plat::Log::warning("Downloader not initialised!");
        return;
    }
    // The callbacks hold a reference instead of the bare pointer, so one that arrives after this
    // component is gone does nothing.
    eng::Ref<ContentDownloader> self(this);
    subscription_ = downloader->subscribe({
        [self](const std::string& data) { if (self) self->OnDownloadComplete(data); },
        [self](const std::string& path) { if (self) self->OnSavedToDisk(path); },
        [self](const std::string& error) { if (self) self->OnError(error); },
        [self](float fraction) { if (self) self->OnProgress(fraction); },
    });
}

void ContentDownloader::onDisable() {
    if (downloader && subscription_) downloader->unsubscribe(subscription_);
    // Zero stands for no subscription, so a second onDisable does not unsubscribe again.
    subscription_ = 0;
}

void ContentDownloader::start() {
    // The machine's reachability is asked for now, off the main thread, so that the menus find it answered.
    plat::Reachability::refresh();
    // Without a downloader no callback would ever come, so the menu opens now.
    if (!downloader) {
        openMainMenu();
        return;
    }
    // Folder and timeouts are set once, before the first download, and serve both phases; only the
    // size limit changes, in startDownload.
    downloader->setSaveFolder(incomingFolder());
    downloader->setConnectTimeout(connectTimeout);
    downloader->setTotalTimeout(totalTimeout);
    // OnSavedToDisk tells the two phases apart by this flag alone, so it is set before the
    // download starts.
    isDownloadDataBase = true;
    // Without a database address the menu opens at once and the configuration is not fetched
    // either, since its phase begins only from OnDownloadComplete.
    if (!startDownload(fileUrlForDownload, kDatabaseMaxBytes, "level database")) openMainMenu();
}

// Uses the downloader without testing it: start and downloadPlist both make sure there is one
// before they call.
bool ContentDownloader::startDownload(const std::string& address, std::size_t maxBytes, const char* what) {
    if (address.empty()) {
        plat::Log::infof("No download address is configured for the {}; the game uses its own copy", what);
        return false;
    }
    downloader->setMaxBytes(maxBytes);
    downloader->download(address, true, fromDisk);
    return true;
}

void ContentDownloader::update() {
    // The downloads advance through this call, so they depend on the component being updated each
    // frame.
    if (downloader) downloader->poll();
    if (eng::Text* text = loadingTxt.get()) {
        text->setText("Loading...");
        // The caption fades in and out with engine time: at 0.5 s and again at 1.5 s its alpha is
        // 0.5.
        text->setAlpha(captionBlinkAlpha(eng::Engine::get().time().time));
    }
}

// The phase is not looked at, so the end of the configuration download starts the sequence too;
// the test after its wait ends it once the menu is open.
void ContentDownloader::OnDownloadComplete(const std::string&) { startSequence(downloadPlist()); }

eng::Sequence ContentDownloader::downloadPlist() {
    // The flag changes only after this wait, so a database file reported as saved in the meantime
    // is still handled as a database.
    co_await eng::waitSeconds(0.1);
    // The wait gives other callbacks time to run: a refused database or an error may have opened
    // the menu, and then no configuration is fetched.
    if (menuOpened_ || !downloader) co_return;
    isDownloadDataBase = false;
    bool started = startDownload(plistUrlForDownload, kConfigurationMaxBytes, "configuration");
    plat::Log::info("tai plist ");
    if (!started) openMainMenu();
}

// An accepted database does not open the menu, because downloadPlist carries on from there. In the
// configuration phase the menu opens whether or not the file was accepted.
void ContentDownloader::OnSavedToDisk(const std::string& path) {
    if (menuOpened_) return;
    plat::SettingsStore& store = plat::SettingsStore::current();
    if (isDownloadDataBase) {
        // A database that fails the check is treated as a failed download: the old key stays. The new key is
        // saved at once: the player's progress is written to the file it names from now on.
        if (auto kept = accept(path, true)) {
            store.setString(GameConstan::PATH_DATABASE, *kept);
            store.save();
        } else {
            openMainMenu();
        }
        return;
    }
    if (auto kept = accept(path, false)) store.setString(GameConstan::PATH_PLIST, *kept);
    openMainMenu();
}

// Returns the final path, which goes into the settings, or nothing. On a failed check, adoption or
// move it deletes the incoming file, so no rejected download is left waiting.
std::optional<std::string> ContentDownloader::accept(const std::string& path, bool database) {
    std::optional<std::string> problem;
    if (database) {
        problem = DatabaseFile::problem(path);
    } else {
        std::string why;
        auto text = plat::Paths::readFile(path);
        // Only whether the text parses matters here; the parsed values are dropped and the file is
        // kept as it came.
        if (!text) problem = "cannot be read";
        else if (!plat::PropertyList::parse(*text, &why)) problem = why.empty() ? "not a property list" : why;
    }
    // With an error code the file calls do not throw, so a delete that fails changes nothing about
    // the result.
    std::error_code ec;
    if (problem) {
        plat::Log::warningf("Downloaded file {} is not used: {}", path, plat::Log::excerpt(*problem));
        fs::remove(path, ec);
        return std::nullopt;
    }
    // Keeps only the file name: "Downloads/incoming/Level.db" becomes "Downloads/Level.db".
    fs::path kept = downloadFolder() / fs::path(path).filename();
    if (database) {
        // The player's progress goes from the copy in use into the new one before it is used.
        if (DatabaseFile::adoptDownload(path, kept)) return kept.string();
        fs::remove(path, ec);
        return std::nullopt;
    }
    // An earlier kept configuration of the same name is replaced by the move, so its path in the
    // settings stays the same.
    fs::rename(path, kept, ec);
    if (ec) {
        plat::Log::warningf("Cannot move the download {} into place: {}", path, ec.message());
        fs::remove(path, ec);
        return std::nullopt;
    }
    return kept.string();
}

// Holds for both phases: after a failed database download the configuration is not tried, and the
// game starts with what it has.
void ContentDownloader::OnError(const std::string&) { openMainMenu(); }

void ContentDownloader::OnProgress(float) {}

void ContentDownloader::OnUploadProgress(float) { plat::Log::info("Uploading...  Please wait..."); }

void ContentDownloader::OnUploadComplete(const std::string& msg) { plat::Log::info("Upload Competed : " + msg); }

void ContentDownloader::UploadFile(const std::string&, const std::string& fileName) {
    plat::Log::warningf("Upload of {} to \"{}\" is not available here", fileName, phpUrlForUpload);
}

void ContentDownloader::UploadFile(const std::string& fileUrl) {
    plat::Log::warningf("Upload of {} to \"{}\" is not available here", fileUrl, phpUrlForUpload);
}

eng::Sequence ContentDownloader::LoadNewScene(float time, int) {
    co_await eng::waitSeconds(time);
    openMainMenu();
}

void ContentDownloader::openMainMenu() {
    if (menuOpened_) return;
    // Several paths can end here, such as an error and a saved file, but only the first loads the
    // scene. The flag also makes OnSavedToDisk ignore a file that arrives later, so the settings
    // do not switch to it once the menu is loading.
    menuOpened_ = true;
    eng::Engine::get().scenes().load(kMainMenu);
}

// The downloader's callbacks can also be reached by name; the uploads and LoadNewScene are not in
// the table.
bool ContentDownloader::call(std::string_view method, const eng::Arg& arg) {
    static const eng::MethodTable<ContentDownloader> table{
        {"OnDownloadComplete", &ContentDownloader::OnDownloadComplete},
        {"OnSavedToDisk", &ContentDownloader::OnSavedToDisk},
        {"OnError", &ContentDownloader::OnError},
        {"OnProgress", &ContentDownloader::OnProgress},
        {"OnUploadProgress", &ContentDownloader::OnUploadProgress},
        {"OnUploadComplete", &ContentDownloader::OnUploadComplete},
    };
    return table.call(*this, method, arg) || Behaviour::call(method, arg);
}

void ContentDownloader::remapRefs(eng::RefRemap& r) { r(loadingTxt); }
