// Fuzz target: any text as the placeholder rules file (rules, numbered entries, badges, looks), then sprite paths
// matched against it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "desktop/PlaceholderTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const desk::PlaceholderTable table = desk::PlaceholderTable::parse(text);
    for (std::string_view path : {"Upgrade/Up2/burger4", "Restaurant2/taco_13", "Restaurant2/burrito_3",
                                  "Downloaded Map2/Restaurant5/Up1/burrito_16", "clock2", "clock3-full",
                                  "MainMenu/btn-play", "99999999999", "a//b1", "", "/"})
        (void)table.standInFor(path);
    // The text itself as a sprite path.
    (void)table.standInFor(text);
    (void)table.pictureFor(text);
    (void)desk::PlaceholderTable::stem(text);
    (void)desk::PlaceholderTable::number(text);
    (void)desk::PlaceholderTable::backingColor(text);
    return 0;
}
