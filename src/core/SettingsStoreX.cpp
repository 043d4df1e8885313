// Typed settings access on the platform settings store.
#include "core/SettingsStoreX.h"

#include <charconv>
#include <string>

#include "platform/SettingsStore.h"

namespace {
// Fetches the current store on every access instead of keeping a reference.
plat::SettingsStore& store() { return plat::SettingsStore::current(); }
}  // namespace

void SettingsStoreX::SetBool(std::string_view name, bool booleanValue) { store().setInt(name, booleanValue ? 1 : 0); }

// An absent key reads as 0 and so as false.
bool SettingsStoreX::GetBool(std::string_view name) { return store().getInt(name, 0) == 1; }

bool SettingsStoreX::GetBool(std::string_view name, bool defaultValue) {
    // The default applies only to an absent key. A stored 5 reads as false even when the default
    // is true.
    if (!store().hasKey(name)) return defaultValue;
    return store().getInt(name, 0) == 1;
}

void SettingsStoreX::SetInt64(std::string_view name, std::int64_t longValue) {
    store().setString(name, std::to_string(longValue));
}

std::int64_t SettingsStoreX::GetInt64(std::string_view name, std::int64_t defaultValue) {
    // The default passes through as text, so an absent key takes the same parsing path and comes
    // back unchanged.
    std::string text = store().getString(name, std::to_string(defaultValue));
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Requires the whole text to be a number in range: "12x" stops at the x, and empty or too
    // large text sets ec, so all give the default.
    if (ec != std::errc() || end != text.data() + text.size()) return defaultValue;
    return value;
}

int SettingsStoreX::GetInt(std::string_view name, int defaultValue) { return store().getInt(name, defaultValue); }

float SettingsStoreX::GetFloat(std::string_view name, float defaultValue) {
    return store().getFloat(name, defaultValue);
}
