// Reading the stored remote configuration.
#include "core/RemoteConfig.h"

#include "core/GameConstan.h"
#include "platform/Paths.h"
#include "platform/PropertyList.h"
#include "platform/SettingsStore.h"

// Finds the configuration file and reads single values out of the stored configuration text. The
// two paths are separate: sourceFile only picks a path, while value goes through parseStored and
// never opens that file.
std::filesystem::path RemoteConfig::sourceFile() {
    std::string downloaded = plat::SettingsStore::current().getString(GameConstan::PATH_PLIST);
    if (!downloaded.empty() && plat::Paths::fileExists(downloaded)) return downloaded;
    return plat::Paths::dataPath().string() + "/Raw/Skilloro.plist";
}

std::optional<plat::PlistDict> RemoteConfig::parseStored() {
    return plat::PropertyList::parse(plat::SettingsStore::current().getString(GameConstan::KEY_CONTENT_PLIST));
}

std::optional<std::string> RemoteConfig::value(std::string_view key) {
    // The text is parsed again on every call, so a newly stored configuration takes effect at the
    // next read.
    auto dict = parseStored();
    if (!dict) return std::nullopt;
    auto it = dict->find(std::string(key));
    if (it == dict->end()) return std::nullopt;
    return it->second.text();
}
