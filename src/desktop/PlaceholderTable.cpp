// Parsing and matching of the placeholder rules, and the backing colour taken from a path.
#include "desktop/PlaceholderTable.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/Log.h"

namespace desk {
namespace {

// Maps sprite paths to placeholder pictures through rules read from text, and gives any path a
// backing colour. parse() sorts each line into a kind of rule by its slashes and stars;
// pictureFor() tests a path against all rules and keeps the best hit. Rules and paths are
// lower-cased alike, and numbered variants of a sprite share one stem, so both sides must go
// through the same normalising.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The result is a view into the caller's text, which must outlive it.
std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// The path with its last name replaced by that name's stem, lower case.
std::string normalisedPath(std::string_view path) {
    std::size_t slash = path.rfind('/');
    std::string head = slash == std::string_view::npos ? std::string() : lower(path.substr(0, slash + 1));
    return head + PlaceholderTable::stem(path);
}

}  // namespace

// "Upgrade/Up1/burger3" gives "burger". A name made only of digits, underscores and dashes gives
// an empty stem.
std::string PlaceholderTable::stem(std::string_view spritePath) {
    std::size_t slash = spritePath.rfind('/');
    std::string_view name = slash == std::string_view::npos ? spritePath : spritePath.substr(slash + 1);
    while (!name.empty() && (std::isdigit(static_cast<unsigned char>(name.back())) || name.back() == '_' ||
                             name.back() == '-'))
        name.remove_suffix(1);
    return lower(name);
}

PlaceholderTable PlaceholderTable::parse(std::string_view text) {
    PlaceholderTable table;
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines count too, so warnings show the line's number in the file.
        ++number;
        std::string_view l = trim(line);
        if (l.empty() || l.front() == '#') continue;
        std::size_t gap = l.find_first_of(" \t");
        if (gap == std::string_view::npos) {
            plat::Log::warningf("placeholders: line {} has no picture", number);
            continue;
        }
        std::string word = lower(l.substr(0, gap));
        // The line is already trimmed, so something other than blanks follows the gap; the picture
        // may itself contain spaces.
        std::string picture(trim(l.substr(gap)));
        Kind kind = Kind::Exact;
        // A slash is tested before stars. Path rules lose trailing digits like the sprite paths
        // they meet, whereas an exact word is kept as written and must match a stem.
        if (word.find('/') != std::string::npos) {
            kind = Kind::Path;
            word = normalisedPath(word);
        } else if (word.size() > 2 && word.front() == '*' && word.back() == '*') {
            kind = Kind::Contains;
            word = word.substr(1, word.size() - 2);
        } else if (word.size() > 1 && word.back() == '*') {
            kind = Kind::Prefix;
            word.pop_back();
        }
        // Catches stars left over after the kinds are split off: a lone "*", "**", "a*b" or one
        // inside a path.
        if (word.empty() || word.find('*') != std::string::npos) {
            plat::Log::warningf("placeholders: line {} has a bad pattern", number);
            continue;
        }
        table.rules_.push_back({kind, std::move(word), std::move(picture)});
    }
    return table;
}

PlaceholderTable PlaceholderTable::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened leaves an empty table, so every lookup then finds nothing.
    if (!in) {
        plat::Log::warningf("placeholders: cannot read {}", file.string());
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str());
}

std::optional<std::string> PlaceholderTable::pictureFor(std::string_view spritePath) const {
    const std::string s = stem(spritePath);
    const std::string path = normalisedPath(spritePath);
    const Rule* best = nullptr;
    auto better = [&](const Rule& r) {
        if (!best) return true;
        // The order of the Kind enumerators is the priority: the lower kind wins, then the longer
        // word. On a full tie the earlier rule stays.
        if (r.kind != best->kind) return r.kind < best->kind;
        return r.word.size() > best->word.size();
    };
    for (const Rule& r : rules_) {
        bool hit = false;
        switch (r.kind) {
            case Kind::Path:
                // The match must start at a path segment: "up1/burger" fits "upgrade/up1/burger"
                // but not "upgrade/xup1/burger".
                hit = endsWith(path, r.word) &&
                      (path.size() == r.word.size() || path[path.size() - r.word.size() - 1] == '/');
                break;
            case Kind::Exact: hit = s == r.word; break;
            case Kind::Prefix: hit = s.starts_with(r.word); break;
            case Kind::Contains: hit = s.find(r.word) != std::string::npos; break;
        }
        if (hit && better(r)) best = &r;
    }
    if (!best) return std::nullopt;
    return best->picture;
}

Rgb PlaceholderTable::backingColor(std::string_view spritePath) {
    // FNV-1a over the path picks a hue; saturation and value stay soft so pictures read well on top.
    std::uint32_t h = 2166136261u;
    // The path is hashed as given, so letter case and trailing digits affect the colour, unlike in
    // the rules.
    for (unsigned char c : spritePath) {
        h ^= c;
        h *= 16777619u;
    }
    float hue = static_cast<float>(h % 360u);
    float s = 0.35f, v = 0.92f;
    // HSV to RGB: c is 0.322 and m 0.598, so channels run from 152 to 235. Hue 120 has x = 0 and
    // gives (152, 235, 152).
    float c = v * s, x = c * (1 - std::fabs(std::fmod(hue / 60.0f, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue / 60.0f)) {
        case 0: r = c; g = x; break;
        case 1: r = x; g = c; break;
        case 2: g = c; b = x; break;
        case 3: g = x; b = c; break;
        case 4: r = x; b = c; break;
        default: r = c; b = x; break;
    }
    // Adds the common base m before scaling, so the branches above set only what exceeds it.
    auto byte = [&](float f) { return static_cast<std::uint8_t>(std::lround((f + m) * 255.0f)); };
    return {byte(r), byte(g), byte(b)};
}

}  // namespace desk
