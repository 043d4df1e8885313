// A replay of pointer taps that the desktop program plays into its own window, read from a text file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace desk {

// One step a line: "<frame> tap <object path>" presses the centre of that shown object in that frame and lets go
// in the next; "<frame> drag <object path> -> <object path>" presses the first object's centre, moves over a few
// frames and lets go over the second; "<frame> report" writes the level's coins and station states to the log.
// Blank lines and lines starting with '#' are skipped. Frames count from 1, as the program's loop does.
class ClickReplay {
public:
    struct Step {
        enum class Kind { Tap, Drag, Report };
        int frame = 0;
        Kind kind = Kind::Tap;
        std::string path;
        std::string to;  // where a drag lets go
    };

    // Nothing, with the line and its fault in `error`, for a file that cannot be read or a line that is not a step.
    static std::optional<ClickReplay> parse(std::string_view text, std::string& error);
    static std::optional<ClickReplay> load(const std::filesystem::path& file, std::string& error);

    // The steps of this frame, in file order.
    std::vector<Step> due(int frame) const;
    const std::vector<Step>& steps() const { return steps_; }

private:
    std::vector<Step> steps_;
};

}  // namespace desk
