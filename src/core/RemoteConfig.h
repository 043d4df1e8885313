// The remote configuration as the main menu keeps it: the whole property-list text under "KEY_CONTENT_PLIST".
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/PlistValue.h"

class RemoteConfig {
public:
    // The most bytes a configuration may have, downloaded or stored; the packed one has about a thousand.
    static constexpr std::size_t kMaxBytes = 256u << 10;

    // The file the main menu reads: the downloaded one named under "PATH_PLIST" when it exists, else the
    // packed "/Raw/Skilloro.plist" under the data path.
    static std::filesystem::path sourceFile();
    // The stored text parsed; nothing when it is not a property list with a root dictionary.
    static std::optional<plat::PlistDict> parseStored();
    // The text of one value of the stored configuration; nothing when the text does not parse or lacks the key.
    static std::optional<std::string> value(std::string_view key);
};
