// Moments to and from local calendar time, OLE Automation dates and ISO 8601 text.
#include "platform/DateTime.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <ctime>

#include <fmt/format.h>

namespace plat {
namespace {
using namespace std::chrono;
using Clock = system_clock;

// OLE Automation dates count local time while Moment counts UTC, so conversions between them pass
// through a local wall clock held in milliseconds. localParts (localtime_r) and fromLocalWallMs
// (mktime) make that crossing, and their results follow the process's time zone. ISO text carries
// its own offset, so parsing it needs no time zone.
constexpr int64_t kMsPerDay = 86'400'000;
constexpr int64_t kOaEpochMs = -25'569 * kMsPerDay;  // 1899-12-30 00:00, counted from 1970-01-01
// Valid dates lie strictly between these two; -657434 is 0100-01-01, 2958465 is 9999-12-31.
constexpr double kOaBelowMin = -657'435.0;
// Both limits are whole days just outside the range, because a fraction still belongs to its day:
// 2958465.99 is late on 9999-12-31 and -657434.99 is late on 0100-01-01.
constexpr double kOaAboveMax = 2'958'466.0;

std::tm localParts(DateTime::Moment t) {
    // floor also rounds down before 1970: -1 ms gives second -1, where truncation would give 0, a
    // second too late.
    std::time_t s = floor<seconds>(t).time_since_epoch().count();
    std::tm tm{};
    localtime_r(&s, &tm);
    return tm;
}

// Milliseconds since 1970-01-01 00:00 as the local wall clock reads them.
int64_t localWallMs(DateTime::Moment t) {
    return t.time_since_epoch().count() + localParts(t).tm_gmtoff * int64_t{1000};
}

DateTime::Moment fromLocalWallMs(int64_t wallMs) {
    milliseconds wall{wallMs};
    auto date = floor<days>(wall);
    year_month_day ymd{sys_days{date}};
    hh_mm_ss hms{floor<seconds>(wall - date)};
    std::tm tm{};
    tm.tm_year = int(ymd.year()) - 1900;
    tm.tm_mon = int(unsigned(ymd.month())) - 1;
    tm.tm_mday = int(unsigned(ymd.day()));
    tm.tm_hour = int(hms.hours().count());
    tm.tm_min = int(hms.minutes().count());
    tm.tm_sec = int(hms.seconds().count());
    tm.tm_isdst = -1;  // let the time zone decide whether summer time applies
    // mktime works in whole seconds, so the remaining 0 to 999 ms are added back.
    return DateTime::Moment{seconds{std::mktime(&tm)} + (wall - floor<seconds>(wall))};
}

// Exactly `n` decimal digits at `pos`.
bool digits(std::string_view s, size_t pos, size_t n, int& out) {
    if (pos + n > s.size()) return false;
    out = 0;
    for (char c : s.substr(pos, n)) {
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    return true;
}

}  // namespace

DateTime DateTime::now() { return {floor<milliseconds>(Clock::now())}; }

DateTime DateTime::fromOADate(double d) {
    // NaN would fail both comparisons below, so it is replaced first. The upper clamp's 1e-8 day
    // is 0.864 ms, which rounds to the last millisecond of 9999-12-31.
    if (std::isnan(d)) d = 0.0;
    else if (d <= kOaBelowMin) d = kOaBelowMin + 1.0;
    else if (d >= kOaAboveMax) d = kOaAboveMax - 1e-8;
    // For -1.25 this is -108,000,000; taking the remainder -21,600,000 off twice leaves
    // -64,800,000, which is 18 hours before the epoch: 1899-12-29 06:00.
    int64_t ms = std::llround(d * kMsPerDay);
    if (ms < 0) ms -= (ms % kMsPerDay) * 2;  // the fraction counts forward from the (earlier) whole day
    return {fromLocalWallMs(ms + kOaEpochMs)};
}

double DateTime::toOADate() const {
    int64_t ms = localWallMs(t) - kOaEpochMs;
    if (ms < 0) {
        // Brings the negative remainder into the day: -64,800,000 gives 21,600,000 (06:00), and
        // subtracting that twice restores -108,000,000, or -1.25.
        int64_t timeOfDay = (ms % kMsPerDay + kMsPerDay) % kMsPerDay;
        ms -= 2 * timeOfDay;
    }
    return double(ms) / kMsPerDay;
}

std::string DateTime::toIsoText() const {
    std::tm tm = localParts(t);
    long offset = tm.tm_gmtoff / 60;
    // Taken before abs, since the hours alone would lose it: -30 minutes is written -00:30.
    char sign = offset < 0 ? '-' : '+';
    offset = std::abs(offset);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{:02}:{:02}", tm.tm_year + 1900, tm.tm_mon + 1,
                       tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, sign, offset / 60, offset % 60);
}

std::optional<DateTime> DateTime::parseIso(std::string_view s) {
    auto at = [&](size_t pos, char c) { return pos < s.size() && s[pos] == c; };
    int y, mo, d, h, mi, sec;
    if (!(digits(s, 0, 4, y) && at(4, '-') && digits(s, 5, 2, mo) && at(7, '-') && digits(s, 8, 2, d) &&
          at(10, 'T') && digits(s, 11, 2, h) && at(13, ':') && digits(s, 14, 2, mi) && at(16, ':') &&
          digits(s, 17, 2, sec)))
        return std::nullopt;

    int offsetMinutes = 0;
    // The digits checked at 17 prove at least 19 characters, so substr cannot throw; a missing
    // zone is empty and refused below.
    std::string_view zone = s.substr(19);
    if (zone != "Z") {
        int oh, om;
        if (!(zone.size() == 6 && (zone[0] == '+' || zone[0] == '-') && digits(s, 20, 2, oh) && at(22, ':') &&
              digits(s, 23, 2, om) && oh < 24 && om < 60))
            return std::nullopt;
        offsetMinutes = (zone[0] == '-' ? -1 : 1) * (oh * 60 + om);
    }

    year_month_day ymd{year{y}, month{unsigned(mo)}, std::chrono::day{unsigned(d)}};
    if (!ymd.ok() || h > 23 || mi > 59 || sec > 59) return std::nullopt;
    const auto moment = sys_days{ymd} + hours{h} + minutes{mi} + seconds{sec} - minutes{offsetMinutes};
    // A day's margin at both ends of the four-digit years, so that every local clock writes the moment back in
    // this form (no offset reaches a day).
    if (moment < sys_days{year{0} / 1 / 2} || moment >= sys_days{year{9999} / 12 / 31}) return std::nullopt;
    return DateTime{moment};
}

int DateTime::day() const { return localParts(t).tm_mday; }

double DateTime::secondsSince(DateTime earlier) const { return duration<double>(t - earlier.t).count(); }

std::string oaDateToText(double days) {
    char buf[32];
    // The shortest form of a double needs at most 24 characters, so the buffer suffices.
    auto r = std::to_chars(buf, buf + sizeof buf, days);
    return std::string(buf, r.ptr);
}

std::optional<double> oaDateFromText(std::string_view text) {
    double v;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops at the first character it cannot use and accepts inf and nan, so the end
    // and the value are both checked: 1.5x is refused.
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace plat
