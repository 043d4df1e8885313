// Loading libcurl and looking up the downloader's functions in it.
#include "platform/CurlLibrary.h"

#include "platform/Log.h"
#include "platform/SharedLibrary.h"

namespace plat {
namespace {

// Opens libcurl at run time and fills a table with the functions the downloader calls. The file
// name sits in a function-local static, so useFile can change it between loads. load returns a
// table only when all lookups and the library's own start succeed; otherwise it logs a warning and
// returns nothing.
std::string& fileToLoad() {
    static std::string file = CurlLibrary::kFile;
    return file;
}

}  // namespace

std::optional<CurlLibrary> CurlLibrary::load() {
    SharedLibrary so(fileToLoad());
    CurlLibrary c{};
    // The chain stops at the first function that is not found, and one missing is enough to refuse
    // the library, so a returned table has no gaps.
    bool ok = so.find("curl_global_init", c.global_init) && so.find("curl_easy_init", c.easy_init) &&
              so.find("curl_easy_cleanup", c.easy_cleanup) && so.find("curl_easy_setopt", c.easy_setopt) &&
              so.find("curl_easy_getinfo", c.easy_getinfo) && so.find("curl_easy_strerror", c.easy_strerror) &&
              so.find("curl_multi_init", c.multi_init) && so.find("curl_multi_cleanup", c.multi_cleanup) &&
              so.find("curl_multi_add_handle", c.multi_add_handle) &&
              so.find("curl_multi_remove_handle", c.multi_remove_handle) &&
              so.find("curl_multi_perform", c.multi_perform) && so.find("curl_multi_info_read", c.multi_info_read) &&
              so.find("curl_url", c.url) && so.find("curl_url_set", c.url_set) && so.find("curl_url_get", c.url_get) &&
              so.find("curl_url_cleanup", c.url_cleanup) && so.find("curl_free", c.free);
    if (!ok) {
        Log::warningf("downloads: cannot use {} ({}); downloads fail", fileToLoad(), so.error());
        return std::nullopt;
    }
    // Runs before the table is handed out, because libcurl wants its global setup done before its
    // other functions are used.
    if (CURLcode code = c.global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
        Log::warningf("downloads: libcurl does not start ({}); downloads fail", c.easy_strerror(code));
        return std::nullopt;
    }
    return c;
}

void CurlLibrary::useFile(std::string file) {
    // The name changes before forget, so the load that follows already sees the new file.
    fileToLoad() = std::move(file);
    forget();
}

}  // namespace plat
