// Fuzz target: any text as a download address and as a file name; parsing it to start a download, local or not,
// must never crash or let a saved file leave the save folder. Nothing is fetched: the downloads are cancelled
// before the first poll.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzFolder.h"
#include "platform/Downloader.h"
#include "platform/Log.h"
#include "platform/Url.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Folder folder;
    plat::Log::setQuiet(true);
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    if (auto plain = plat::Url::unescape(plat::Url::escape(text), true); !plain || *plain != text) __builtin_trap();
    (void)plat::Url::unescape(text);
    (void)plat::Url::withoutQuery(text);
    const std::string_view segment = plat::Url::lastSegment(text);
    if (plat::Url::isSafeFileName(text) &&
        (text.find('/') != std::string_view::npos || text.find('\0') != std::string_view::npos || text == "." ||
         text == ".."))
        __builtin_trap();
    (void)plat::Url::isSafeFileName(segment);

    static plat::Downloader downloader;
    downloader.setSaveFolder(folder.path);
    for (bool local : {false, true}) {
        downloader.download(text, true, local);
        downloader.download(text, false, local);
    }
    downloader.cancelAll();
    return 0;
}
