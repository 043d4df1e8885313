// Fuzzes the property-list reader with arbitrary bytes and walks whatever it accepts.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/PropertyList.h"

namespace {

size_t walk(const plat::PlistValue& v, int depth) {
    if (depth > plat::PropertyList::kMaxDepth) __builtin_trap();  // the reader must have refused this
    size_t n = v.text().size();
    for (const auto& item : v.items()) n += walk(item, depth + 1);
    for (const auto& [key, value] : v.entries()) n += key.size() + walk(value, depth + 1);
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto dict = plat::PropertyList::parse(text, &error);
    if (!dict) {
        if (error.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    size_t total = 0;
    for (const auto& [key, value] : *dict) total += key.size() + walk(value, 2);
    (void)plat::PropertyList::textOf(*dict, "Version", "");
    return total == static_cast<size_t>(-1) ? 1 : 0;
}
