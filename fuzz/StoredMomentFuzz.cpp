// Fuzz target: any text as the stored exit moment (ISO 8601) and as a stored countdown moment (OLE date text).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/DateTime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto moment = plat::DateTime::parseIso(text)) {
        // What the game writes back reads again, to the second.
        auto again = plat::DateTime::parseIso(moment->toIsoText());
        if (!again || std::fabs(again->secondsSince(*moment)) >= 1.0) __builtin_trap();
        (void)moment->toOADate();
        (void)moment->day();
    }
    if (auto days = plat::oaDateFromText(text)) {
        if (!std::isfinite(*days)) __builtin_trap();  // non-finite text reads as absent
        auto again = plat::oaDateFromText(plat::oaDateToText(*days));
        if (!again || *again != *days) __builtin_trap();
        (void)plat::DateTime::fromOADate(*days).toIsoText();
    }
    return 0;
}
