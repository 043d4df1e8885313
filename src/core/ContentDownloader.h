// The start-up download of a fresh level database and remote configuration, then the main menu.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/RemoteConfig.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"
#include "engine/Text.h"

namespace plat {
class Downloader;
}

class ContentDownloader : public eng::Behaviour<ContentDownloader> {
public:
    static constexpr const char* kMainMenu = "MainMenu";

    // The downloader this component drives and polls once a frame.
    std::shared_ptr<plat::Downloader> downloader;
    // The level database's address; a setting, empty as shipped.
    std::string fileUrlForDownload;
    // The remote configuration's address; a setting, empty as shipped.
    std::string plistUrlForDownload;
    // The addresses name local files.
    bool fromDisk = false;
    // The blinking "Loading..." text.
    eng::Ref<eng::Text> loadingTxt;
    std::string phpUrlForUpload;
    std::string folderUrlForUpload = "My Uploads";
    // True in the database phase, false in the configuration phase.
    bool isDownloadDataBase = false;
    // Limits of each download, so that the start-up always reaches the main menu.
    std::chrono::milliseconds connectTimeout{5000};
    std::chrono::milliseconds totalTimeout{20000};
    // The most bytes each kind of download may bring; the shipped database has 120 KiB.
    static constexpr std::size_t kDatabaseMaxBytes = 4u << 20;
    static constexpr std::size_t kConfigurationMaxBytes = RemoteConfig::kMaxBytes;

    // The kept downloads, and the folder where a download waits for its check.
    static std::filesystem::path downloadFolder();
    static std::filesystem::path incomingFolder();

    // The downloader's callbacks.
    void OnDownloadComplete(const std::string& data);
    void OnSavedToDisk(const std::string& path);
    void OnError(const std::string& error);
    void OnProgress(float progress);
    void OnUploadProgress(float progress);
    void OnUploadComplete(const std::string& msg);
    // Uploads: the platform downloader here does not upload, and nothing calls these.
    void UploadFile(const std::string& bytes, const std::string& fileName);
    void UploadFile(const std::string& fileUrl);
    // Waits `time` seconds, then opens the main menu whatever idScene says.
    eng::Sequence LoadNewScene(float time, int idScene);


    bool call(std::string_view method, const eng::Arg& arg = {}) override;
    void remapRefs(eng::RefRemap& r) override;

protected:
    void onEnable() override;
    void start() override;
    void update() override;
    void onDisable() override;

private:
    eng::Sequence downloadPlist();
    // Starts one download with the limit of its kind; false, after an info line, when it has no address.
    bool startDownload(const std::string& address, std::size_t maxBytes, const char* what);
    void openMainMenu();
    // Moves a checked download from the incoming folder into place; nothing when the check fails.
    std::optional<std::string> accept(const std::string& path, bool database);

    int subscription_ = 0;
    bool menuOpened_ = false;
};
