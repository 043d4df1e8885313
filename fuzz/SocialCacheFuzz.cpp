// Fuzz target: any text as the cached friends' list; what reads back writes out and reads back the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/FacebookManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto list = FacebookManager::decode(text);
    if (!list) return 0;
    auto again = FacebookManager::decode(FacebookManager::encode(*list));
    if (!again || again->size() != list->size()) __builtin_trap();
    for (size_t i = 0; i < list->size(); ++i) {
        const auto &a = (*again)[i], &b = (*list)[i];
        if (a.score != b.score || a.user.name != b.user.name || a.user.id != b.user.id) __builtin_trap();
    }
    return 0;
}
