// The mission marker keys and the texts that may name one.
#include "map/MissionMarker.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "core/GameConstan.h"
#include "map/FreeCoinGem.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"

namespace MissionMarker {

namespace {

// The settings the game names with one plain word.
constexpr std::array<std::string_view, 4> kPlainWordKeys{"Levels", "Language", GameConstan::KEY_VERSION_CODE,
                                                         FreeCoinGem::kSocialKey};

bool number(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

// Letters only, with no small letter followed by a capital: "Welcome", "WELCOME", not "CokeUp".
bool plainWord(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!std::isalpha(c)) return false;
        if (i > 0 && std::isupper(c) && std::islower(static_cast<unsigned char>(text[i - 1]))) return false;
    }
    return true;
}

}  // namespace

bool usable(std::string_view text) {
    if (text.empty() || number(text) || text.starts_with("show ads")) return false;
    auto identifier = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    if (!std::all_of(text.begin(), text.end(), identifier)) return true;
    return plainWord(text) && std::find(kPlainWordKeys.begin(), kPlainWordKeys.end(), text) == kPlainWordKeys.end();
}

bool stored(std::string_view text) { return usable(text) && plat::SettingsStore::current().hasKey(text); }

bool store(const std::string& text) {
    if (!usable(text)) {
        plat::Log::warningf("Mission text \"{}\" could name a game setting; no marker kept for it", text);
        return false;
    }
    GameConstan::isSaveSomeThing(text);
    return true;
}

}  // namespace MissionMarker
