// spdlog-backed developer log with an in-memory capture.
#include "platform/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace plat {
namespace {

// Writes log lines to a coloured stderr logger and, while capture is on, keeps them in memory as
// well. All levels go through write(), which records a line before it looks at the quiet flag. The
// single LogState is made at first use and shared by every call. excerpt() only builds text: it
// walks the input character by character and escapes what utf8Length() or its own checks turn
// down.
struct LogState {
    std::shared_ptr<spdlog::logger> logger;
    bool capturing = false;
    bool quiet = false;
    std::vector<LogLine> lines;

    LogState() {
        logger = spdlog::stderr_color_mt("game");
        logger->set_pattern("[%l] %v");
    }
};

LogState& state() {
    static LogState s;
    return s;
}

void write(LogLevel level, std::string_view text) {
    auto& s = state();
    if (s.capturing) s.lines.push_back({level, std::string(text)});
    if (s.quiet) return;
    // The text goes in as an argument, so braces inside it are not read as format fields.
    switch (level) {
        case LogLevel::Info: s.logger->info("{}", text); break;
        case LogLevel::Warning: s.logger->warn("{}", text); break;
        case LogLevel::Error: s.logger->error("{}", text); break;
    }
}

// The length of the well-formed UTF-8 sequence at the start of `s` (at least 2 bytes long), or 0.
std::size_t utf8Length(std::string_view s, char32_t& code) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char lead = byte(0);
    std::size_t n = lead >= 0xf0 && lead <= 0xf4 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 && lead < 0xe0 ? 2 : 0;
    if (n == 0 || s.size() < n) return 0;
    // Keeps the lead byte's payload bits: for C3 A9 the mask is 0x1f, leaving 3, and the next byte
    // makes it (3 << 6) | 0x29 = 0xE9.
    code = lead & (0x7f >> n);
    for (std::size_t i = 1; i < n; ++i) {
        if ((byte(i) & 0xc0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3f);
    }
    // Indexed by length; a code below its entry was written with more bytes than needed, such as
    // E0 80 80.
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[n] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return 0;
    return n;
}

}  // namespace

std::string Log::excerpt(std::string_view text, std::size_t maxBytes) {
    // The cut counts bytes and may split a character, whose leftover bytes then appear as \x
    // escapes.
    std::string_view shown = text.substr(0, maxBytes);
    std::string out;
    out.reserve(shown.size() + 16);
    for (std::size_t i = 0; i < shown.size();) {
        unsigned char c = static_cast<unsigned char>(shown[i]);
        char32_t code = 0;
        std::size_t n = c >= 0x80 ? utf8Length(shown.substr(i), code) : 1;
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (c < 0x20 || c == 0x7f || n == 0) out += fmt::format("\\x{:02x}", c);
        else if (n > 1 && code < 0xa0) out += fmt::format("\\u{:04x}", static_cast<unsigned>(code));  // C1 controls
        else out.append(shown.substr(i, n));
        // After a malformed byte only that byte is skipped, so decoding resumes at the next one.
        i += n == 0 ? 1 : n;
    }
    if (shown.size() < text.size()) out += fmt::format("... ({} bytes in all)", text.size());
    return out;
}

void Log::info(std::string_view text) { write(LogLevel::Info, text); }
void Log::warning(std::string_view text) { write(LogLevel::Warning, text); }
void Log::error(std::string_view text) { write(LogLevel::Error, text); }

void Log::startCapture() {
    state().capturing = true;
    state().lines.clear();
}
// The captured lines stay readable until they are cleared or a new capture starts.
void Log::stopCapture() { state().capturing = false; }
const std::vector<LogLine>& Log::captured() { return state().lines; }
void Log::clearCapture() { state().lines.clear(); }
void Log::setQuiet(bool quiet) { state().quiet = quiet; }

bool Log::contains(std::string_view fragment) {
    for (const auto& l : state().lines)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace plat
