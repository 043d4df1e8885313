// Parsing and matching of the placeholder rules, and the backing colour taken from a path.
#include "desktop/PlaceholderTable.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/Log.h"

namespace desk {
namespace {

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// bytes of UTF-8 text can be where char is signed.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The result views the caller's text and copies nothing. It also drops the '\r' that a CRLF file
// leaves at the end of each line.
std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Splits at runs of whitespace, so no field is ever empty and blank text gives an empty list. The
// fields view the caller's text.
std::vector<std::string_view> fields(std::string_view s) {
    std::vector<std::string_view> out;
    while (true) {
        s = trim(s);
        if (s.empty()) return out;
        std::size_t end = 0;
        while (end < s.size() && !isSpace(s[end])) ++end;
        out.push_back(s.substr(0, end));
        s.remove_prefix(end);
    }
}

// Keeps empty pieces: "a//b" gives "a", "" and "b", and empty text gives one empty piece. The
// result therefore has at least one element, which callers rely on for back() and pop_back().
std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    // Running one step past the last character is what adds the final piece.
    for (std::size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || s[i] == sep) {
            out.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    return out;
}

// '*' any text, '#' one or more digits, anything else itself; `name` is lower case. Row by row over the glob,
// so that no pattern costs more than its length times the name's.
bool globMatch(std::string_view glob, std::string_view name) {
    // at[j]: the glob so far matches the first j characters of the name.
    std::vector<char> at(name.size() + 1, 0), next(name.size() + 1, 0);
    // Before any glob character is read, only the empty start of the name is matched.
    at[0] = 1;
    for (char g : glob) {
        // After a swap this row holds older results, and for j = 0 only '*' writes a value, so
        // stale matches would survive without the clearing.
        std::fill(next.begin(), next.end(), 0);
        for (std::size_t j = 0; j <= name.size(); ++j) {
            if (g == '*') {
                // The star either takes nothing (at[j]) or one more character than it already took
                // (next[j - 1]), which needs j to run upwards.
                next[j] = at[j] || (j > 0 && next[j - 1]);
            } else if (j > 0 && g == '#') {
                // A digit either starts the run after a match or continues it. For "restaurant#"
                // and "restaurant12", '1' sets next[11] from at[10], then '2' sets next[12] from
                // next[11].
                next[j] = isDigit(name[j - 1]) && (at[j - 1] || next[j - 1]);
            } else if (j > 0) {
                next[j] = at[j - 1] && name[j - 1] == g;
            }
        }
        std::swap(at, next);
    }
    return at[name.size()] != 0;
}

// The whole text must be a number. Nine characters at most keep the value at or below 999999999,
// which fits a 32-bit int; longer text gives nothing.
std::optional<int> toInt(std::string_view s) {
    int v = 0;
    if (s.empty() || s.size() > 9) return std::nullopt;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// Takes exactly '#' and six hex digits: "#ff8000" becomes 255, 128, 0. The check of the end
// pointer refuses text such as "#12xx56", where parsing stops early.
std::optional<Rgb> toColour(std::string_view s) {
    if (s.size() != 7 || s.front() != '#') return std::nullopt;
    unsigned v = 0;
    auto [end, ec] = std::from_chars(s.data() + 1, s.data() + 7, v, 16);
    if (ec != std::errc() || end != s.data() + 7) return std::nullopt;
    return Rgb{static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
}

// "[picture][+badges][@look]"; letters of badges are kept as written.
bool parseLook(std::string_view s, std::optional<std::string>& picture, std::string& badges, std::string& look) {
    // The look is cut off first, then the badges, and what is left is the picture: "disc+TL@done"
    // gives look "done", badges "TL", picture "disc". An output whose part is absent stays
    // untouched, so repeated calls can add to the same rule.
    std::size_t at = s.find('@');
    if (at != std::string_view::npos) {
        look = lower(s.substr(at + 1));
        if (look.empty()) return false;
        s = s.substr(0, at);
    }
    std::size_t plus = s.find('+');
    if (plus != std::string_view::npos) {
        badges = std::string(s.substr(plus + 1));
        if (badges.empty()) return false;
        s = s.substr(0, plus);
    }
    if (!s.empty()) picture = std::string(s);
    return true;
}

}  // namespace

// "Food/Taco_13" gives "taco". A name made only of digits and separators gives an empty stem,
// which matches no rule because parseLine refuses empty words.
std::string PlaceholderTable::stem(std::string_view spritePath) {
    std::size_t slash = spritePath.rfind('/');
    std::string_view name = slash == std::string_view::npos ? spritePath : spritePath.substr(slash + 1);
    while (!name.empty() && (isDigit(name.back()) || name.back() == '_' || name.back() == '-')) name.remove_suffix(1);
    return lower(name);
}

// No trailing digits, or more than nine of them, gives nothing, and numbered rules then do not
// match the path.
std::optional<int> PlaceholderTable::number(std::string_view spritePath) {
    std::size_t end = spritePath.size(), start = end;
    while (start > 0 && isDigit(spritePath[start - 1]) && spritePath[start - 1] != '/') --start;
    return toInt(spritePath.substr(start, end - start));
}

// Expects a trimmed, non-empty line, since f.front() is read at once. The tables are changed only
// as the last step of each branch, so a refused line logs a warning and leaves nothing half
// stored.
void PlaceholderTable::parseLine(std::string_view l, int number) {
    const std::vector<std::string_view> f = fields(l);
    auto warn = [&](const char* what) { plat::Log::warningf("placeholders: line {} {}", number, what); };
    if (f.front() == "!badge") {
        if (f.size() != 3 || f[1].size() != 1 || !std::isalpha(static_cast<unsigned char>(f[1][0])))
            return warn("has a bad badge");
        // The letter keeps its case, so 't' and 'T' are different badges. A later line for the
        // same letter replaces the picture.
        badges_[f[1][0]] = std::string(f[2]);
        return;
    }
    if (f.front() == "!look") {
        if (f.size() < 2) return warn("has a look without a name");
        LookStyle style;
        for (std::size_t i = 2; i < f.size(); ++i) {
            std::size_t eq = f[i].find('=');
            // Without a '=' the key is the whole field and the value is empty, so no branch below
            // accepts it and the whole look is dropped.
            std::string_view key = f[i].substr(0, eq), value = eq == std::string_view::npos ? "" : f[i].substr(eq + 1);
            std::optional<Rgb> colour = toColour(value);
            if (key == "backing" && colour) style.backing = colour;
            else if (key == "ring" && colour) style.ring = colour;
            else if (key == "color" && colour) style.color = colour;
            else if (key == "brightness" && toInt(value) && *toInt(value) <= 100) style.brightness = *toInt(value);
            else return warn("has a bad look setting");
        }
        // Stored in lower case because parseLook lowers the names that rules refer to.
        looks_[lower(f[1])] = style;
        return;
    }
    if (f.size() < 2) return warn("has no picture");

    Rule rule{Kind::Exact, {}, lower(f[0]), false, {}, {}, {}};
    std::string& word = rule.word;
    // The slash is tested before the stars, so "restaurant#/meat" becomes the folder "restaurant#"
    // and the word "meat". A '*' in a path's last name stays in the word and is refused further
    // down.
    if (word.find('/') != std::string::npos) {
        rule.kind = Kind::Path;
        std::vector<std::string_view> parts = split(word, '/');
        for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
            // Also refuses a pattern with a leading slash, whose first piece is empty.
            if (parts[i].empty()) return warn("has a bad pattern");
            rule.folders.emplace_back(parts[i]);
        }
        // The parts view word itself, so the last one is copied into a new string before word is
        // overwritten.
        word = std::string(parts.back());
    } else if (word.size() > 2 && word.front() == '*' && word.back() == '*') {
        rule.kind = Kind::Contains;
        word = word.substr(1, word.size() - 2);
    } else if (word.size() > 1 && word.back() == '*') {
        rule.kind = Kind::Prefix;
        word.pop_back();
    }
    // Only exact and path rules can be numbered. "taco#*" keeps its '#' as a prefix rule and is
    // refused by the check on leftover marks.
    if (rule.kind != Kind::Contains && rule.kind != Kind::Prefix && word.size() > 1 && word.back() == '#') {
        rule.numbered = true;
        word.pop_back();
    }
    // The last name is compared by its stem, so trailing digits and separators of a pattern never match.
    if (rule.kind == Kind::Path || rule.kind == Kind::Exact) word = stem(word);
    if (word.empty() || word.find_first_of("*#") != std::string::npos) return warn("has a bad pattern");

    // A bare shape name is kept in rule.picture alone. With badges or a look attached, as in
    // "disc@done", it goes through parseLook, and build recognises the shape by name either way.
    if (f[1] == "disc" || f[1] == "ring" || f[1] == "panel") rule.picture = std::string(f[1]);
    else if (!parseLook(f[1], rule.base.picture, rule.base.badges, rule.base.look) || !rule.base.picture)
        return warn("has a bad picture");
    else rule.picture = *rule.base.picture;
    for (std::size_t i = 2; i < f.size(); ++i) {
        std::string_view t = f[i];
        std::size_t eq = t.find('=');
        // In a rule without a number, a field such as "3=x" falls through to the code below and is
        // refused as a second picture.
        if (eq != std::string_view::npos && rule.numbered) {
            std::optional<int> n = toInt(t.substr(0, eq));
            Look entry;
            if (!n || !parseLook(t.substr(eq + 1), entry.picture, entry.badges, entry.look))
                return warn("has a bad numbered entry");
            // A number given twice keeps its last entry.
            rule.entries[*n] = std::move(entry);
            continue;
        }
        // Later plain fields may set badges or a look, replacing earlier ones, but not another
        // picture.
        std::optional<std::string> picture;
        if (!parseLook(t, picture, rule.base.badges, rule.base.look) || picture) return warn("has a bad field");
    }
    rules_.push_back(std::move(rule));
}

PlaceholderTable PlaceholderTable::parse(std::string_view text) {
    PlaceholderTable table;
    int number = 0;
    for (std::string_view line : split(text, '\n')) {
        // Skipped lines count too, so the number in a warning is the line's position in the file.
        ++number;
        std::string_view l = trim(line);
        if (l.empty() || l.front() == '#') continue;
        table.parseLine(l, number);
    }
    return table;
}

PlaceholderTable PlaceholderTable::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        plat::Log::warningf("placeholders: cannot read {}", file.string());
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str());
}

// Here s is the path's stem, already in lower case like the rule's words, and path is the original
// text, needed only for its folders.
bool PlaceholderTable::matches(const Rule& r, std::string_view path, const std::string& s, bool hasNumber) const {
    if (r.numbered && !hasNumber) return false;
    switch (r.kind) {
        case Kind::Exact: return s == r.word;
        case Kind::Prefix: return s.starts_with(r.word);
        case Kind::Contains: return s.find(r.word) != std::string::npos;
        case Kind::Path: break;
    }
    if (s != r.word) return false;
    std::vector<std::string_view> parts = split(path, '/');
    parts.pop_back();
    if (parts.size() < r.folders.size()) return false;
    // Lines the rule's folders up with the innermost ones of the path. For "ui/restaurant2/meat_1"
    // and "restaurant#/meat", skip is 1, so "ui" is ignored and "restaurant2" is compared with
    // "restaurant#".
    const std::size_t skip = parts.size() - r.folders.size();
    for (std::size_t i = 0; i < r.folders.size(); ++i)
        if (!globMatch(r.folders[i], lower(parts[skip + i]))) return false;
    return true;
}

// Lays the entry for this number over the rule's base, part by part. With "taco# disc+T 3=@done",
// number 3 keeps the disc and badge T and gains the look, while number 4 gets the plain rule. An
// entry can replace badges or a look but not clear them.
StandIn PlaceholderTable::build(const Rule& r, std::optional<int> number) const {
    Look look = r.base;
    if (r.numbered && number)
        if (auto it = r.entries.find(*number); it != r.entries.end()) {
            if (it->second.picture) look.picture = it->second.picture;
            if (!it->second.badges.empty()) look.badges = it->second.badges;
            if (!it->second.look.empty()) look.look = it->second.look;
        }
    StandIn out;
    const std::string picture = look.picture.value_or(r.picture);
    if (picture == "disc") out.shape = StandIn::Shape::Disc;
    else if (picture == "ring") out.shape = StandIn::Shape::Ring;
    else if (picture == "panel") out.shape = StandIn::Shape::Panel;
    else out.picture = picture;
    // Badges and looks are looked up here rather than while parsing, so their directives may come
    // after the rules that use them. Unknown letters are skipped, and an unknown look leaves the
    // defaults.
    for (char letter : look.badges)
        if (auto it = badges_.find(letter); it != badges_.end()) out.badges.push_back(it->second);
    if (auto it = looks_.find(look.look); it != looks_.end()) {
        out.backing = it->second.backing;
        out.ring = it->second.ring;
        out.color = it->second.color;
        out.brightness = it->second.brightness;
    }
    return out;
}

std::optional<StandIn> PlaceholderTable::standInFor(std::string_view spritePath) const {
    const std::string s = stem(spritePath);
    const std::optional<int> n = number(spritePath);
    const Rule* best = nullptr;
    auto better = [&](const Rule& r) {
        if (!best) return true;
        // Relies on the order of the Kind enum: Path, Exact, Prefix, Contains. Reordering it
        // changes which rule wins.
        if (r.kind != best->kind) return r.kind < best->kind;
        if (r.numbered != best->numbered) return r.numbered;
        // The length is the word's bytes plus the number of folders, not their names: "a/b/meat"
        // counts 6 and beats "b/meat" with 5. The strict comparison lets the earlier line win a
        // tie.
        return r.word.size() + r.folders.size() > best->word.size() + best->folders.size();
    };
    for (const Rule& r : rules_)
        if (matches(r, spritePath, s, n.has_value()) && better(r)) best = &r;
    if (!best) return std::nullopt;
    return build(*best, n);
}

// Shapes come back as the words used in the rules, because their StandIn has an empty picture.
std::optional<std::string> PlaceholderTable::pictureFor(std::string_view spritePath) const {
    std::optional<StandIn> s = standInFor(spritePath);
    if (!s) return std::nullopt;
    switch (s->shape) {
    case StandIn::Shape::Disc: return "disc";
    case StandIn::Shape::Ring: return "ring";
    case StandIn::Shape::Panel: return "panel";
    case StandIn::Shape::Glyph: break;
    }
    return s->picture;
}

Rgb PlaceholderTable::backingColor(std::string_view spritePath) {
    // FNV-1a over the path picks a hue; saturation and value stay soft so pictures read well on top.
    std::uint32_t h = 2166136261u;
    // The path is hashed as written, so unlike rule matching, a change of case changes the colour.
    // Unsigned char gives the same hash whether or not plain char is signed.
    for (unsigned char c : spritePath) {
        h ^= c;
        h *= 16777619u;
    }
    float hue = static_cast<float>(h % 360u);
    float s = 0.35f, v = 0.92f;
    // HSV to RGB: c is the spread between the strongest and weakest channel, x the middle one, m
    // the base added to all three. With these constants each channel lies between 152 and 235; hue
    // 120 gives x = 0 and the colour 152, 235, 152.
    float c = v * s, x = c * (1 - std::fabs(std::fmod(hue / 60.0f, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    // The hue is below 360, so the sector is 0 to 5 and default handles 5.
    switch (static_cast<int>(hue / 60.0f)) {
        case 0: r = c; g = x; break;
        case 1: r = x; g = c; break;
        case 2: g = c; b = x; break;
        case 3: g = x; b = c; break;
        case 4: r = x; b = c; break;
        default: r = c; b = x; break;
    }
    auto byte = [&](float f) { return static_cast<std::uint8_t>(std::lround((f + m) * 255.0f)); };
    return {byte(r), byte(g), byte(b)};
}

}  // namespace desk
