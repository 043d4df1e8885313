// The mission marker keys: a settings key named by a mission's title (claimable) or text (claimed), whose value is
// the text itself. The texts come with the level database, which may be a downloaded one, so a text is used as a
// key only when it cannot name one of the game's own settings.
#pragma once

#include <string>
#include <string_view>

namespace MissionMarker {

// The game names its settings with joined words, digits and '_' ("PlayerCoins", "enableSound", "numberStar12",
// "R3_ChilliUp"), with "show ads" and a suffix, and with a few plain words ("Levels", "Twitter"). A text may serve
// as a marker key unless it is empty, a number, or of one of those kinds; one plain word ("Welcome") may.
bool usable(std::string_view text);
// Whether the marker of the text is stored; false for a text that cannot serve as a key.
bool stored(std::string_view text);
// Stores the marker and saves the settings; a text that cannot serve as a key is left out. True when stored.
bool store(const std::string& text);

}  // namespace MissionMarker
