// A moment in time, with local dates, OLE Automation date values and ISO 8601 text.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

struct DateTime {
    // Milliseconds, like the wall clock the game reads; the range covers every OLE Automation date.
    using Moment = std::chrono::time_point<std::chrono::system_clock, std::chrono::milliseconds>;
    Moment t;

    static DateTime now();

    // OLE Automation date: days since 1899-12-30 00:00 local time, the fraction being the time of day
    // (before 1899-12-30 the fraction still counts forward: -1.25 is 1899-12-29 06:00). Millisecond precision;
    // values outside years 100..9999 are clamped into that range, NaN reads as 0.
    static DateTime fromOADate(double days);
    double toOADate() const;

    // Local time with its UTC offset, to the second: "2026-12-27T14:05:09+01:00". The parse also takes "Z".
    std::string toIsoText() const;
    static std::optional<DateTime> parseIso(std::string_view text);

    int day() const;  // local day of the month, 1..31
    double secondsSince(DateTime earlier) const;

    friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

// The shortest text that reads back to exactly the same double; junk and non-finite values read as absent.
std::string oaDateToText(double days);
std::optional<double> oaDateFromText(std::string_view text);

}  // namespace plat
