// The mission marker keys and the texts that may name one.
#include "map/MissionMarker.h"

#include <algorithm>
#include <cctype>

#include "core/GameConstan.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"

namespace MissionMarker {

// Decides which mission texts may act as settings keys and handles their markers. Both stored and
// store ask usable first, so a rejected text is never looked up or written.
bool usable(std::string_view text) {
    auto identifier = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    // "PlayerCoins" is rejected here, while "Serve 10 guests" passes because of its spaces.
    if (std::all_of(text.begin(), text.end(), identifier)) return false;
    return !text.starts_with("show ads");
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
