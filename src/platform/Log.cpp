// spdlog-backed developer log with an in-memory capture.
#include "platform/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace plat {
namespace {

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
    switch (level) {
        case LogLevel::Info: s.logger->info("{}", text); break;
        case LogLevel::Warning: s.logger->warn("{}", text); break;
        case LogLevel::Error: s.logger->error("{}", text); break;
    }
}

}  // namespace

void Log::info(std::string_view text) { write(LogLevel::Info, text); }
void Log::warning(std::string_view text) { write(LogLevel::Warning, text); }
void Log::error(std::string_view text) { write(LogLevel::Error, text); }

void Log::startCapture() {
    state().capturing = true;
    state().lines.clear();
}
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
