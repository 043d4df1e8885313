// The downloader: curl multi transfers (libcurl loaded at the first one) and local reads, saved through the atomic
// file write of Paths.
#include "platform/Downloader.h"

#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/CurlLibrary.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Url.h"

namespace plat {
namespace fs = std::filesystem;

// Runs downloads over HTTP(S) through one libcurl multi handle and reads local files, handing the
// results to subscribed listeners. start() builds a Request and files it in `transfers` when it
// has a live curl handle, otherwise in `waiting`. Each poll() takes the waiting requests, advances
// curl, moves finished transfers out and then delivers, so the curl callbacks only record data in
// their Request and never call a listener. Success goes through finish(), failure through
// emitError(). Listeners may start, cancel or unsubscribe while they are called, which is why
// lists are taken out first and clear() raises a generation number.
struct Downloader::Impl {
    // One download from start to report.
    struct Request {
        std::string address;
        bool autoSave = false;
        std::string fileName;      // when saving
        std::string failure;       // set when it cannot start: reported at the next poll
        fs::path localPath;        // local reads
        bool local = false;
        CURL* easy = nullptr;      // network transfers
        std::string body;
        std::size_t maxBytes = kDefaultMaxBytes;
        bool tooLarge = false;
        float fraction = 0.0f;
        float reported = -1.0f;
        char curlError[CURL_ERROR_SIZE] = {};
    };

    // A copy of the library's function table; it is used only behind a non-null `multi` or a live
    // transfer, which implies it was filled.
    std::optional<CurlLibrary> curl;  // loaded with the first network download
    CURLM* multi = nullptr;
    // Checked by start() but read again by finish(), so a change also affects downloads already
    // running.
    fs::path folder;
    std::chrono::milliseconds connectTimeout = kDefaultConnectTimeout;
    std::chrono::milliseconds totalTimeout = kDefaultTotalTimeout;
    std::size_t maxBytes = kDefaultMaxBytes;
    std::map<int, Listener> listeners;
    // Starts at 1 and only grows, so the id of a removed listener is not handed out again.
    int nextId = 1;
    std::vector<std::unique_ptr<Request>> waiting;  // local reads and failed starts, handled at the next poll
    std::vector<std::unique_ptr<Request>> transfers;
    bool polling = false;
    int generation = 0;  // raised by clear(), so that a poll stops delivering what was cancelled

    ~Impl() {
        // The easy handles have to leave the multi handle before it is destroyed.
        clear();
        if (multi) curl->multi_cleanup(multi);
    }

    // The multi handle, made with the first network download; false when libcurl is missing.
    bool startCurl() {
        if (multi) return true;
        const CurlLibrary* library = CurlLibrary::get();
        if (!library) return false;
        curl = *library;
        multi = curl->multi_init();
        return multi != nullptr;
    }

    // Frees the requests still in the two lists. Those a running poll() has already taken out are
    // not seen here: the raised generation stops their delivery, and poll() releases their handles
    // itself.
    void clear() {
        ++generation;
        for (auto& r : transfers) {
            curl->multi_remove_handle(multi, r->easy);
            curl->easy_cleanup(r->easy);
        }
        transfers.clear();
        waiting.clear();
    }

    template <class F>
    void each(F&& call) {
        // Works from a snapshot of ids and looks each one up again: a listener removed by an
        // earlier callback is skipped, and one added during the round does not get this event. The
        // map is ordered by id, so listeners are called in the order they subscribed.
        std::vector<int> ids;
        for (auto& [id, l] : listeners) ids.push_back(id);
        for (int id : ids) {
            auto it = listeners.find(id);
            if (it == listeners.end()) continue;
            Listener copy = it->second;  // a callback may unsubscribe itself
            call(copy);
        }
    }

    void emitError(const Request& r, const std::string& message) {
        // Only the log gets shortened, escaped text; listeners receive the message unchanged.
        Log::warningf("Download of \"{}\" failed: {}", Log::excerpt(r.address), Log::excerpt(message));
        each([&](Listener& l) { if (l.error) l.error(message); });
    }
    void emitProgress(Request& r, float fraction) {
        // Keeps progress rising: after 0.4 a report of 0.3 is dropped and 0.5 passes. The starting
        // value of -1 lets the first report through, and a repeated value is not sent twice.
        if (fraction <= r.reported) return;
        r.reported = fraction;
        each([&](Listener& l) { if (l.progress) l.progress(fraction); });
    }

    // Saves when asked, then reports: progress 1, completed, saved; or error alone.
    void finish(Request& r, const std::string& data) {
        std::string path;
        if (r.autoSave) {
            std::error_code ec;
            // The error code is not looked at here: if the folder could not be made, the write
            // below fails and reports it.
            fs::create_directories(folder, ec);
            // Through a temp file and a rename: the saved file is the old one or the new one, never a part.
            if (!Paths::writeFile(folder / r.fileName, data)) {
                emitError(r, "cannot save " + (folder / r.fileName).string());
                return;
            }
            // Worked out before any callback runs, because a listener may change the folder. If
            // the absolute path cannot be found, the path as given is reported.
            fs::path full = fs::absolute(folder / r.fileName, ec);
            path = (ec ? folder / r.fileName : full).lexically_normal().string();
        }
        // Sent only after the save succeeded, so a download that ends in an error does not first
        // show 1.
        emitProgress(r, 1.0f);
        each([&](Listener& l) { if (l.completed) l.completed(data); });
        if (r.autoSave) each([&](Listener& l) { if (l.saved) l.saved(path); });
    }

    static std::string tooLargeText(const Request& r) {
        // With the default limit of 16 << 20 the text names 16777216 bytes.
        return "larger than the limit of " + std::to_string(r.maxBytes) + " bytes";
    }

    void readLocal(Request& r) {
        if (!Paths::fileExists(r.localPath)) {
            emitError(r, "no such file: " + r.localPath.string());
            return;
        }
        std::error_code ec;
        // On failure file_size returns the largest possible value, so the comparison alone would
        // call the file too large; !ec leaves such a file to the read below. Checking first keeps
        // an oversized file out of memory.
        if (fs::file_size(r.localPath, ec) > r.maxBytes && !ec) {
            emitError(r, tooLargeText(r));
            return;
        }
        std::optional<std::string> data = Paths::readFile(r.localPath);
        if (!data) {
            emitError(r, "cannot read " + r.localPath.string());
            return;
        }
        finish(r, *data);
    }

    void finishTransfer(Request& r, CURLcode code) {
        // The limit can stop a transfer in two ways: onData() refuses a block, which curl reports
        // as a plain write error, or curl itself stops on the announced length. Testing the flag
        // before the general code gives both the same message.
        if (r.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            emitError(r, tooLargeText(r));
            return;
        }
        if (code != CURLE_OK) {
            // The error buffer holds the more detailed text but may be empty, in which case the
            // general text for the code is used.
            emitError(r, r.curlError[0] ? r.curlError : curl->easy_strerror(code));
            return;
        }
        long status = 0;
        curl->easy_getinfo(r.easy, CURLINFO_RESPONSE_CODE, &status);
        // To curl an HTTP error page is a successful transfer, so the status is checked here and
        // its body is neither delivered nor saved.
        if (status >= 400) {
            emitError(r, "HTTP status " + std::to_string(status));
            return;
        }
        finish(r, r.body);
    }

    // Receives the body after decompression, so the limit holds for what a small compressed body unpacks to.
    static size_t onData(char* data, size_t size, size_t count, void* user) {
        auto* r = static_cast<Request*>(user);
        size_t n = size * count;
        // The body never grows past maxBytes, so the subtraction cannot wrap, as adding n to the
        // size could. With a limit of 100 and 90 bytes held, a block of 10 fits and one of 11 ends
        // the transfer.
        if (n > r->maxBytes - r->body.size()) {
            r->tooLarge = true;
            return 0;  // ends the transfer
        }
        r->body.append(data, n);
        return n;
    }
    static int onProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
        // The total is 0 while the size is unknown, and then the fraction stays as it was. poll()
        // delivers the stored value later; returning non-zero here would abort the transfer.
        if (total > 0) static_cast<Request*>(user)->fraction = static_cast<float>(now) / static_cast<float>(total);
        return 0;
    }

    // The file name to save under, or a failure text.
    static bool takeFileName(Request& r, std::string_view path) {
        // Takes what follows the last slash: "/maps/a.bin" gives "a.bin", and a path without a
        // slash is used whole.
        auto slash = path.rfind('/');
        std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (!Url::isSafeFileName(name)) {
            r.failure = "no usable file name at the end of \"" + r.address + "\"";
            return false;
        }
        r.fileName = std::string(name);
        return true;
    }

    void prepareLocal(Request& r) {
        r.local = true;
        std::string path = r.address;
        if (Url::startsWithNoCase(path, "file://")) {
            std::string_view rest = Url::withoutQuery(std::string_view(path).substr(7));
            auto slash = rest.find('/');
            std::string_view host = rest.substr(0, slash);
            auto decoded = slash == std::string_view::npos ? std::nullopt : Url::unescape(rest.substr(slash));
            if ((!host.empty() && host != "localhost") || !decoded ||
                decoded->find('\0') != std::string::npos) {
                r.failure = "malformed address \"" + r.address + "\"";
                return;
            }
            path = *decoded;
        } else if (path.find("://") != std::string::npos) {
            r.failure = "not a local file: \"" + r.address + "\"";
            return;
        }
        r.localPath = path;
        // The result can be ignored: a refused name sets `failure`, which poll() checks before it
        // reads anything.
        if (r.autoSave) takeFileName(r, path);
    }

    void prepareTransfer(Request& r) {
        if (!startCurl()) {
            r.failure = CurlLibrary::kMissing;
            return;
        }
        CURLU* url = curl->url();
        // Null from the start, because the chain below stops at its first failure and the frees
        // afterwards run in either case.
        char* scheme = nullptr;
        char* host = nullptr;
        char* path = nullptr;
        bool ok = url && curl->url_set(url, CURLUPART_URL, r.address.c_str(), 0) == CURLUE_OK &&
                  curl->url_get(url, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
                  curl->url_get(url, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
                  curl->url_get(url, CURLUPART_PATH, &path, 0) == CURLUE_OK && host[0] != '\0' &&
                  (std::strcmp(scheme, "http") == 0 || std::strcmp(scheme, "https") == 0);
        if (!ok) r.failure = "malformed address \"" + r.address + "\"";
        else if (r.autoSave) ok = takeFileName(r, path);
        curl->free(scheme);
        curl->free(host);
        curl->free(path);
        curl->url_cleanup(url);
        if (!ok) return;

        r.easy = curl->easy_init();
        if (!r.easy) {
            r.failure = "cannot start a transfer";
            return;
        }
        CURL* e = r.easy;
        curl->easy_setopt(e, CURLOPT_URL, r.address.c_str());
        // The scheme check above covers only the first address; these two options also hold curl
        // to http and https when it follows a redirect.
        curl->easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl->easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl->easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl->easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        // Keeps curl's timeouts from using signals, which would act on the whole process.
        curl->easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl->easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeout.count()));
        curl->easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(totalTimeout.count()));
        curl->easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        // Stops early when the server announces too large a size. Without an announced size, or
        // when the body grows on unpacking, onData() applies the limit.
        curl->easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxBytes));
        curl->easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::onData);
        // curl keeps this address for the whole transfer. It stays valid because the Request lives
        // behind a unique_ptr: moving that pointer between lists does not move the Request.
        curl->easy_setopt(e, CURLOPT_WRITEDATA, &r);
        curl->easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
        curl->easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Impl::onProgress);
        curl->easy_setopt(e, CURLOPT_XFERINFODATA, &r);
        curl->easy_setopt(e, CURLOPT_ERRORBUFFER, r.curlError);
        curl->easy_setopt(e, CURLOPT_PRIVATE, &r);
        if (curl->multi_add_handle(multi, e) != CURLM_OK) {
            curl->easy_cleanup(e);
            // A null handle makes start() put the request in `waiting`, where its failure is
            // reported at the next poll.
            r.easy = nullptr;
            r.failure = "cannot start a transfer";
        }
    }

    void start(std::string_view address, bool autoSave, bool local) {
        auto r = std::make_unique<Request>();
        r->address = std::string(address);
        r->autoSave = autoSave;
        // Copied, so a later change of the limit leaves this download alone.
        r->maxBytes = maxBytes;
        if (address.empty()) r->failure = "empty address";
        else if (autoSave && folder.empty()) r->failure = "no save folder set";
        else if (local) prepareLocal(*r);
        else prepareTransfer(*r);
        (r->easy ? transfers : waiting).push_back(std::move(r));
    }

    void poll() {
        // A callback that calls poll() returns here at once, instead of delivering in the middle
        // of another delivery.
        if (polling) return;
        polling = true;
        // Take this poll's work first: downloads started from a callback belong to the next poll.
        auto ready = std::move(waiting);
        waiting.clear();
        std::vector<std::pair<std::unique_ptr<Request>, CURLcode>> done;
        int running = 0, left = 0;
        if (multi) curl->multi_perform(multi, &running);
        // The result is copied out of each message and the handles are removed only later, since
        // removing a handle invalidates its message.
        while (CURLMsg* msg = multi ? curl->multi_info_read(multi, &left) : nullptr) {
            if (msg->msg != CURLMSG_DONE) continue;
            for (auto it = transfers.begin(); it != transfers.end(); ++it) {
                if ((*it)->easy != msg->easy_handle) continue;
                done.emplace_back(std::move(*it), msg->data.result);
                // Erasing invalidates the iterator, so the search has to end here.
                transfers.erase(it);
                break;
            }
        }
        // Callbacks may start or cancel downloads, so every loop checks for a cancel and indexes afresh.
        const int gen = generation;
        for (size_t i = 0; i < ready.size() && gen == generation; ++i) {
            if (!ready[i]->failure.empty()) emitError(*ready[i], ready[i]->failure);
            else readLocal(*ready[i]);
        }
        for (size_t i = 0; i < transfers.size() && gen == generation; ++i) {
            Request& r = *transfers[i];
            // The end value 1 is left to finish(), which sends it once the data is saved.
            if (r.fraction > 0.0f && r.fraction < 1.0f) emitProgress(r, r.fraction);
        }
        // These requests are no longer in `transfers`, so clear() called from a callback cannot
        // free the handle in use. Each handle is released after finishTransfer(), which still asks
        // it for the status, and also when a cancel skipped the delivery.
        for (auto& [r, code] : done) {
            if (gen == generation) finishTransfer(*r, code);
            curl->multi_remove_handle(multi, r->easy);
            curl->easy_cleanup(r->easy);
        }
        polling = false;
    }
};

Downloader::Downloader() : impl_(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to destroy it; the header only declares
// it.
Downloader::~Downloader() = default;

void Downloader::setSaveFolder(std::filesystem::path folder) { impl_->folder = std::move(folder); }
const std::filesystem::path& Downloader::saveFolder() const { return impl_->folder; }
void Downloader::setConnectTimeout(std::chrono::milliseconds timeout) { impl_->connectTimeout = timeout; }
void Downloader::setTotalTimeout(std::chrono::milliseconds timeout) { impl_->totalTimeout = timeout; }
void Downloader::setMaxBytes(std::size_t bytes) { impl_->maxBytes = bytes; }

int Downloader::subscribe(Listener listener) {
    int id = impl_->nextId++;
    impl_->listeners.emplace(id, std::move(listener));
    return id;
}
void Downloader::unsubscribe(int id) { impl_->listeners.erase(id); }

void Downloader::download(std::string_view address, bool autoSave, bool fromLocalFile) {
    impl_->start(address, autoSave, fromLocalFile);
}
void Downloader::poll() { impl_->poll(); }
// Requests already taken out by a running poll() do not count, so inside the last download's
// callbacks this is false.
bool Downloader::isDownloading() const { return !impl_->transfers.empty() || !impl_->waiting.empty(); }
void Downloader::cancelAll() { impl_->clear(); }

}  // namespace plat
