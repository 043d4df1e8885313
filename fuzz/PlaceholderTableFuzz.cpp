// Fuzz target: any text as the placeholder rules file, then sprite paths matched against it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "desktop/PlaceholderTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const desk::PlaceholderTable table = desk::PlaceholderTable::parse(text);
    for (std::string_view path : {"Upgrade/Up2/burger4", "Restaurant2/taco_13", "MainMenu/btn-play", "", "/"})
        (void)table.pictureFor(path);
    // The text itself as a sprite path.
    (void)table.pictureFor(text);
    (void)desk::PlaceholderTable::stem(text);
    (void)desk::PlaceholderTable::backingColor(text);
    return 0;
}
