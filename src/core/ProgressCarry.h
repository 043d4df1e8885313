// The player's progress (stars and unlocks of levels, progress and claims of missions) taken from the copy of the
// level database in use into a new copy, before the new copy is used.
#pragma once

#include <filesystem>
#include <optional>

class ProgressCarry {
public:
    struct Counts {
        int levels = 0;
        int missions = 0;
    };

    // Reads the progress of `from` defensively (each level on its own, missions until a row fails to read, every
    // value checked to its range; a file that does not open gives nothing) and writes it into `into` in one
    // transaction: levels matched by number, missions by title and content. A value only ever goes up, so that
    // no star, unlock or claim is lost; what only one of the files has stays as the new copy has it. Logs one
    // line with the counts and both files. Gives nothing, after a log line, when `into` could not be written; it
    // is then as it was.
    static std::optional<Counts> carry(const std::filesystem::path& from, const std::filesystem::path& into);
};
