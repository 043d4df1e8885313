// Which stand-in picture a sprite without art gets: rules from a data file matched against the sprite's path.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace desk {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    constexpr bool operator==(const Rgb&) const = default;
};

// What a sprite's stand-in shows: a picture (an emoji text, or a flat disc or ring), small badges along its
// lower edge, and a look that colours its backing, rings it or dims it.
struct StandIn {
    enum class Shape { Glyph, Disc, Ring, Panel };
    Shape shape = Shape::Glyph;
    std::string picture{};               // UTF-8; empty for the shapes
    std::vector<std::string> badges{};   // UTF-8 pictures, drawn small in a row at the bottom
    std::optional<Rgb> backing{};        // the panel behind the picture; the table's plain backing when unset
    std::optional<Rgb> ring{};           // a band round the panel's edge
    std::optional<Rgb> color{};          // the colour of a disc or ring
    int brightness = 100;              // of the picture, in percent

    bool operator==(const StandIn&) const = default;
};

class PlaceholderTable {
public:
    // One rule a line, "pattern picture [+badges] [@look] [N=entry ...]"; blank lines and lines starting with
    // '#' are skipped.
    //   word      the sprite's stem ("burger3", "taco_13" -> "burger", "taco") equals word
    //   word*     the stem starts with word
    //   *word*    the stem contains word
    //   a/b       the path ends with "a/b" (the last name compared by its stem); a '#' in a folder name stands
    //             for a number ("restaurant#/meat"), a '*' for any text
    //   word#     (also as a path's last name) the stem equals word and the name ends in a number; the entries
    //             "N=[picture][+badges][@look]" change the rule's picture, badges or look for number N
    // The picture is an emoji text, or "disc" or "ring" for a flat shape in the look's colour. "+TL" adds the
    // badges of the letters T and L; "@done" takes the look named done. Two directives name those:
    //   !badge T 🍅                                   a badge letter and its picture
    //   !look done backing=#rrggbb ring=#rrggbb color=#rrggbb brightness=40
    // A path rule wins over an exact one, which wins over prefixes and then contains; within a kind a numbered
    // rule wins, then a longer pattern, and the earlier line wins a tie. Matching ignores case.
    static PlaceholderTable parse(std::string_view text);
    // A missing or unreadable file gives an empty table and a log line.
    static PlaceholderTable load(const std::filesystem::path& file);

    // The stand-in for a sprite path, or nothing when no rule matches.
    std::optional<StandIn> standInFor(std::string_view spritePath) const;
    // Its main picture alone.
    std::optional<std::string> pictureFor(std::string_view spritePath) const;
    std::size_t size() const { return rules_.size(); }

    // The last name of a path, lower case, without trailing digits, '_' and '-'.
    static std::string stem(std::string_view spritePath);
    // The number the last name ends in ("taco_13" -> 13), or nothing.
    static std::optional<int> number(std::string_view spritePath);
    // A soft backing colour that stays the same for a path and differs between paths: the panel of sprites that
    // no rule matches.
    static Rgb backingColor(std::string_view spritePath);
    // The backing of a stand-in whose look sets none.
    static constexpr Rgb kPlainBacking{238, 234, 222};

private:
    enum class Kind { Path, Exact, Prefix, Contains };
    struct Look {
        std::string badges;  // letters
        std::string look;    // a look's name, or empty
        std::optional<std::string> picture;
    };
    struct Rule {
        Kind kind;
        std::vector<std::string> folders;  // path rules: the folder names before the last, outermost first
        std::string word;                  // lower case, without the '*' and '#' marks
        bool numbered = false;
        std::string picture;
        Look base;
        std::map<int, Look> entries;
    };
    struct LookStyle {
        std::optional<Rgb> backing, ring, color;
        int brightness = 100;
    };

    bool matches(const Rule& r, std::string_view path, const std::string& stem, bool hasNumber) const;
    StandIn build(const Rule& r, std::optional<int> number) const;
    void parseLine(std::string_view line, int number);

    std::vector<Rule> rules_;
    std::map<char, std::string> badges_;
    std::map<std::string, LookStyle> looks_;
};

}  // namespace desk
