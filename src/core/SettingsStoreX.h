// Typed access over the settings store: booleans as 1/0, 64-bit integers as decimal text, reads with defaults.
#pragma once

#include <cstdint>
#include <string_view>

class SettingsStoreX {
public:
    // Stores 1 or 0; read back as true only when the stored integer is exactly 1.
    static void SetBool(std::string_view name, bool booleanValue);
    static bool GetBool(std::string_view name);
    static bool GetBool(std::string_view name, bool defaultValue);

    // Stored as decimal text; text that is not a whole 64-bit number reads as the default.
    static void SetInt64(std::string_view name, std::int64_t longValue);
    static std::int64_t GetInt64(std::string_view name, std::int64_t defaultValue);

    // The stored value, or the default when the key is absent. Nothing here stores a default.
    static int GetInt(std::string_view name, int defaultValue);
    static float GetFloat(std::string_view name, float defaultValue);
};
