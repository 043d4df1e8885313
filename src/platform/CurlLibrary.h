// libcurl opened at its first use: the functions the downloader calls, looked up once.
#pragma once

#include <curl/curl.h>

#include <optional>
#include <string>

#include "platform/LazyLibrary.h"

namespace plat {

// The game does not link libcurl: it and the libraries it needs took a tenth of the cold start, before main, for
// downloads that few launches make. Without the library get() is null and downloads fail with kMissing.
struct CurlLibrary : LazyLibrary<CurlLibrary> {
    static constexpr const char* kFile = "libcurl.so.4";
    static constexpr const char* kMissing = "libcurl is not available";

    decltype(&curl_global_init) global_init;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_url) url;
    decltype(&curl_url_set) url_set;
    decltype(&curl_url_get) url_get;
    decltype(&curl_url_cleanup) url_cleanup;
    decltype(&curl_free) free;

    // Opens the library, looks its functions up and starts it (curl_global_init).
    static std::optional<CurlLibrary> load();
    // The file the next load opens (tests name a missing one); the next get() loads again.
    static void useFile(std::string file);
};

}  // namespace plat
