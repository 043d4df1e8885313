// A station state table: integer states by key ("Meat0", "Bugger2" ...); a key that is absent never matches.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

class StateRegistry {
public:
    void clear() { values_.clear(); }
    // Adds the key or overwrites its state.
    void set(std::string_view key, int value) { values_.insert_or_assign(std::string(key), value); }
    bool has(std::string_view key) const { return values_.find(key) != values_.end(); }
    std::optional<int> get(std::string_view key) const {
        auto it = values_.find(key);
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }
    // True only for a key that exists and holds this state.
    bool is(std::string_view key, int value) const {
        auto v = get(key);
        return v && *v == value;
    }
    std::size_t size() const { return values_.size(); }
    const std::map<std::string, int, std::less<>>& entries() const { return values_; }

private:
    std::map<std::string, int, std::less<>> values_;
};
