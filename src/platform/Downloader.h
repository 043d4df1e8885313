// Downloads of files over HTTP(S), or reads of local files, on libcurl's multi interface polled each frame.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace plat {

// Every callback runs on the calling thread inside poll(). For one download the order is: progress (zero or
// more times, the last at 1), completed with the bytes, then saved with the full path when saving; a failure of
// the transfer or of the save gives error alone (no completed, no saved). A download that cannot start (empty or
// malformed address, a file name that may not be used) also reports its error at the next poll(), never inside
// download(), so the caller's own state is settled before any callback runs. libcurl is loaded at the first
// network download (CurlLibrary); without it network downloads fail with an error and local reads still work.
class Downloader {
public:
    struct Listener {
        std::function<void(const std::string& data)> completed;
        std::function<void(const std::string& fullPath)> saved;
        std::function<void(const std::string& message)> error;
        std::function<void(float fraction)> progress;
    };

    static constexpr std::chrono::milliseconds kDefaultConnectTimeout{10000};
    static constexpr std::chrono::milliseconds kDefaultTotalTimeout{60000};
    static constexpr std::size_t kDefaultMaxBytes = 16u << 20;

    Downloader();
    ~Downloader();
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    // Saved files go into this folder (created when missing) under the name that ends the address.
    void setSaveFolder(std::filesystem::path folder);
    const std::filesystem::path& saveFolder() const;
    // Apply to downloads started afterwards.
    void setConnectTimeout(std::chrono::milliseconds timeout);
    void setTotalTimeout(std::chrono::milliseconds timeout);
    // The most bytes a download may bring, counted after decompression; past it the download fails.
    void setMaxBytes(std::size_t bytes);

    // Returns an id for unsubscribe(); listeners may (un)subscribe from inside a callback.
    int subscribe(Listener listener);
    void unsubscribe(int id);

    // Starts a download of an http(s) address; with fromLocalFile the address is a local path or a file:// URL.
    // With autoSave the data is also written into the save folder, through a temp file and a rename.
    void download(std::string_view address, bool autoSave = true, bool fromLocalFile = false);
    // Advances the transfers and delivers the callbacks; the engine calls it once per frame.
    void poll();
    // Whether a download is started and not yet reported.
    bool isDownloading() const;
    // Drops every pending download without callbacks.
    void cancelAll();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace plat
