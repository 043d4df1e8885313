// The developer log: info, warning and error lines on spdlog, with a capture that tests can read.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace plat {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void info(std::string_view text);
    static void warning(std::string_view text);
    static void error(std::string_view text);

    template <class... A>
    static void infof(fmt::format_string<A...> f, A&&... a) { info(fmt::format(f, std::forward<A>(a)...)); }
    template <class... A>
    static void warningf(fmt::format_string<A...> f, A&&... a) { warning(fmt::format(f, std::forward<A>(a)...)); }
    template <class... A>
    static void errorf(fmt::format_string<A...> f, A&&... a) { error(fmt::format(f, std::forward<A>(a)...)); }

    // Outside text made fit for a log line: at most `maxBytes` of it, with control characters and bytes that are
    // not UTF-8 written as escapes, and the whole length named when it was cut.
    static std::string excerpt(std::string_view text, std::size_t maxBytes = kExcerptBytes);
    static constexpr std::size_t kExcerptBytes = 200;

    // Capture: while on, every line is also kept in memory (tests read it back).
    static void startCapture();
    static void stopCapture();
    static const std::vector<LogLine>& captured();
    static bool contains(std::string_view fragment);
    static void clearCapture();
    // Silences the console sink (the capture still records).
    static void setQuiet(bool quiet);
};

}  // namespace plat
