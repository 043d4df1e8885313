// Which stand-in picture a sprite without art gets: rules from a data file matched against the sprite's path.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace desk {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    constexpr bool operator==(const Rgb&) const = default;
};

class PlaceholderTable {
public:
    // One rule a line, "pattern picture"; blank lines and lines starting with '#' are skipped.
    //   word      the sprite's stem ("burger3", "taco_13" -> "burger", "taco") equals word
    //   word*     the stem starts with word
    //   *word*    the stem contains word
    //   a/b       the path ends with "a/b" (the last name compared by its stem)
    // A path rule wins over an exact one, which wins over prefixes and then contains; a longer pattern wins
    // within a kind, and the earlier line wins a tie. Matching ignores case.
    static PlaceholderTable parse(std::string_view text);
    // A missing or unreadable file gives an empty table and a log line.
    static PlaceholderTable load(const std::filesystem::path& file);

    // The picture (UTF-8 text) for a sprite path, or nothing when no rule matches.
    std::optional<std::string> pictureFor(std::string_view spritePath) const;
    std::size_t size() const { return rules_.size(); }

    // The last name of a path, lower case, without trailing digits, '_' and '-'.
    static std::string stem(std::string_view spritePath);
    // A soft backing colour that stays the same for a path and differs between paths.
    static Rgb backingColor(std::string_view spritePath);

private:
    enum class Kind { Path, Exact, Prefix, Contains };
    struct Rule {
        Kind kind;
        std::string word;  // lower case, without the '*' marks
        std::string picture;
    };
    std::vector<Rule> rules_;
};

}  // namespace desk
