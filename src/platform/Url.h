// URL helpers: form escaping, percent decoding and the file name that ends an address.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plat {

class Url {
public:
    // Percent-encodes the UTF-8 bytes of text as in a form: letters, digits and "-._~" stay, a space becomes "+",
    // every other byte becomes %XX (upper-case hex).
    static std::string escape(std::string_view text);
    // Undoes %XX escapes (and "+" as space when plusIsSpace); gives nothing for a broken escape.
    static std::optional<std::string> unescape(std::string_view text, bool plusIsSpace = false);
    // The address without its "?query" and "#fragment".
    static std::string_view withoutQuery(std::string_view address);
    // The last "/"-separated segment of the address's path, query and fragment removed.
    static std::string_view lastSegment(std::string_view address);
    // Whether text starts with a lower-case prefix such as "file://", in any letter case.
    static bool startsWithNoCase(std::string_view text, std::string_view lowerPrefix);
    // A name that may be used as a file name inside a folder: not empty, not "." or "..", no "/" or NUL.
    static bool isSafeFileName(std::string_view name);
};

}  // namespace plat
