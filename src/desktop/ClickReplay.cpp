// Reading a tap replay and handing out the steps of each frame.
#include "desktop/ClickReplay.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace desk {

namespace {

// Parses replay text in one pass and gives up at the first bad line, so a caller gets the full
// list of steps or none. The file loader hands its text to parse, which peels words off each line
// through views and copies only the paths a step keeps; due then picks steps by frame. Trimming
// also drops a carriage return, so CRLF files read the same.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The first word of `s`, which then holds the rest.
std::string_view word(std::string_view& s) {
    s = trimmed(s);
    // With no blank left, find_first_of gives npos, and min turns that into the whole length.
    const std::size_t end = std::min(s.find_first_of(" \t"), s.size());
    std::string_view w = s.substr(0, end);
    s = trimmed(s.substr(end));
    return w;
}

}  // namespace

std::optional<ClickReplay> ClickReplay::parse(std::string_view text, std::string& error) {
    ClickReplay replay;
    int number = 0;
    while (!text.empty()) {
        const std::size_t nl = std::min(text.find('\n'), text.size());
        std::string_view line = trimmed(text.substr(0, nl));
        // A last line without a newline has nl equal to the size; min keeps the removal from
        // running one past the end.
        text.remove_prefix(std::min(nl + 1, text.size()));
        // Skipped lines count too, so the number in an error matches the file's own line.
        ++number;
        if (line.empty() || line.front() == '#') continue;

        Step step;
        std::string_view frame = word(line);
        auto [end, ec] = std::from_chars(frame.data(), frame.data() + frame.size(), step.frame);
        std::string_view kind = word(line);
        // from_chars stops at the first character that is no digit, so "12x" parses as 12 but is
        // refused because end falls short.
        if (ec != std::errc{} || end != frame.data() + frame.size() || step.frame < 1) {
            error = "line " + std::to_string(number) + ": a frame number from 1 comes first";
            return std::nullopt;
        }
        // In "3 drag A -> B" the line is now "A -> B": the arrow is at 1 and the target starts at
        // 5. The first arrow splits the line, so a dragged object's path cannot contain one.
        const std::size_t arrow = line.find(" -> ");
        if (kind == "tap" && !line.empty()) {
            step.kind = Step::Kind::Tap;
            step.path = std::string(line);
        } else if (kind == "drag" && arrow != std::string_view::npos && !trimmed(line.substr(0, arrow)).empty() &&
                   !trimmed(line.substr(arrow + 4)).empty()) {
            step.kind = Step::Kind::Drag;
            step.path = std::string(trimmed(line.substr(0, arrow)));
            step.to = std::string(trimmed(line.substr(arrow + 4)));
        } else if (kind == "report" && line.empty()) {
            step.kind = Step::Kind::Report;
        } else {
            error = "line " + std::to_string(number) + ": expected 'tap <object path>', 'drag <object path> -> <object path>' or 'report'";
            return std::nullopt;
        }
        replay.steps_.push_back(std::move(step));
    }
    return replay;
}

std::optional<ClickReplay> ClickReplay::load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), error);
}

std::vector<ClickReplay::Step> ClickReplay::due(int frame) const {
    std::vector<Step> out;
    // Steps keep file order and need not be sorted by frame, so the whole list is scanned.
    for (const Step& s : steps_)
        if (s.frame == frame) out.push_back(s);
    return out;
}

}  // namespace desk
