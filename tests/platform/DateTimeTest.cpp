// Dates: OLE Automation values, their round-trip text, ISO 8601 text, local day and differences.
#include <gtest/gtest.h>

#include <time.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/DateTime.h"

namespace {
using plat::DateTime;
using namespace std::chrono;

// POSIX zone rules, which need no installed zone database. Their sign is the reverse of ISO
// offsets: "CET-1" is one hour east of UTC, "EST5" five hours west. "M3.5.0" means the last Sunday
// in March.
const char* const kUtc = "UTC0";
const char* const kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
const char* const kNewYork = "EST5EDT,M3.2.0,M11.1.0";
const char* const kIndia = "IST-5:30";

// Runs with the local time zone set to `tz`, and puts the old one back after.
class LocalZone {
public:
    explicit LocalZone(const char* tz) {
        // Copied into a string because setenv may invalidate the pointer that getenv returned.
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", tz, 1);
        // Makes the C library take up the new TZ value; the destructor needs the same call after
        // restoring it.
        tzset();
    }
    ~LocalZone() {
        // An unset TZ and an empty one mean different things, so a variable that was not there
        // before is removed instead of set to "".
        old_ ? setenv("TZ", old_->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> old_;
};

// Reports bad text without ending the test, because a fatal gtest assertion cannot be used in a
// function that returns a value. The default moment lets the caller go on.
DateTime at(const char* iso) {
    auto d = DateTime::parseIso(iso);
    EXPECT_TRUE(d) << iso;
    return d.value_or(DateTime{});
}

// The whole part counts local days and the fraction is the time of day, added forward even when
// the number is negative: -1.25 is day -1, 29 December, plus a quarter day, so 06:00. Noon on 1
// July 2026 is 46204.5 in each zone listed for it, although the moments differ.
TEST(DateTime, OleAutomationDatesCountLocalDaysFrom1899_12_30) {
    struct Case {
        const char* zone;
        const char* moment;
        double oa;
    };
    const Case cases[] = {
        {kUtc, "1899-12-30T00:00:00Z", 0.0},
        {kUtc, "1899-12-30T06:00:00Z", 0.25},
        {kUtc, "1899-12-29T06:00:00Z", -1.25},  // before the start the fraction still counts forward
        {kUtc, "1899-12-29T00:00:00Z", -1.0},
        {kUtc, "1900-01-01T12:00:00Z", 2.5},
        {kUtc, "2000-01-01T00:00:00Z", 36526.0},
        {kCentralEurope, "2026-12-27T14:05:09+01:00", 46383.586909722224},
        {kCentralEurope, "2026-07-01T12:00:00+02:00", 46204.5},
        {kCentralEurope, "2026-07-01T10:00:00Z", 46204.5},
        {kNewYork, "2026-07-01T12:00:00-04:00", 46204.5},
        {kIndia, "2026-07-01T12:00:00+05:30", 46204.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.moment);
        // Has to live through both checks, since both directions of the conversion use the local
        // zone.
        LocalZone zone(c.zone);
        EXPECT_EQ(at(c.moment).toOADate(), c.oa);
        EXPECT_EQ(DateTime::fromOADate(c.oa), at(c.moment));
    }
}

// A double near 46383 has steps of about 0.6 microseconds when counted in days, so the millisecond
// can be recovered, but only by rounding: cutting off could land one short. The 1850 date covers
// negative values.
TEST(DateTime, MomentsSurviveOleAutomationDatesToTheMillisecond) {
    for (const char* tz : {kUtc, kCentralEurope, kNewYork}) {
        LocalZone zone(tz);
        for (const char* iso : {"2026-12-27T14:05:09Z", "1970-01-01T00:00:00Z", "1850-03-01T08:00:00Z"}) {
            for (int ms : {0, 1, 499, 999}) {
                DateTime d{at(iso).t + milliseconds(ms)};
                EXPECT_EQ(DateTime::fromOADate(d.toOADate()), d) << tz << " " << iso << " +" << ms << " ms";
            }
        }
    }
}

TEST(DateTime, OutOfRangeOleAutomationDatesAreClamped) {
    LocalZone zone(kUtc);
    EXPECT_EQ(DateTime::fromOADate(1e300).toIsoText(), "9999-12-31T23:59:59+00:00");
    EXPECT_EQ(DateTime::fromOADate(-657434.0).toIsoText(), "0100-01-01T00:00:00+00:00");
    EXPECT_EQ(DateTime::fromOADate(-1e300).toIsoText(), "0100-01-01T00:00:00+00:00");
    EXPECT_EQ(DateTime::fromOADate(INFINITY), DateTime::fromOADate(1e300));
    // NaN has no place in the range to be clamped to, so it is read as day zero.
    EXPECT_EQ(DateTime::fromOADate(NAN), DateTime::fromOADate(0.0));
}

TEST(DateTime, OleAutomationTextReadsBackToTheSameDouble) {
    // Includes the extremes of the type, the smallest subnormal and the largest finite value,
    // besides ordinary dates and fractions with no exact binary form.
    const double values[] = {0.0,   1.0,     -1.25,  46383.586909722224, 0.1,      1.0 / 3, 46383.58691,
                             1e-300, 5e-324, DBL_MAX, -657434.0,          2958465.99999999};
    for (double v : values) {
        std::string text = plat::oaDateToText(v);
        auto back = plat::oaDateFromText(text);
        ASSERT_TRUE(back) << text;
        // Compares the bytes, which is stricter than ==, as that would let a zero with the wrong
        // sign pass.
        EXPECT_EQ(std::memcmp(&*back, &v, sizeof v), 0) << text;
    }
    EXPECT_EQ(plat::oaDateToText(46204.5), "46204.5");
    // The text is the shortest one that reads back to the same value, not all seventeen digits.
    EXPECT_EQ(plat::oaDateToText(0.1), "0.1");
}

// The whole text must be one finite decimal number. A plain strtod would accept several of these,
// such as the leading blank, "nan", "inf" and the hexadecimal form.
TEST(DateTime, OleAutomationTextRejectsJunk) {
    for (const char* junk : {"", " 1", "1 ", "abc", "1.5x", "1,5", "nan", "inf", "-inf", "1e999", "0x10"})
        EXPECT_EQ(plat::oaDateFromText(junk), std::nullopt) << "'" << junk << "'";
}

TEST(DateTime, IsoTextCarriesTheLocalOffsetAndReadsBackToTheSecond) {
    struct Case {
        const char* zone;
        const char* text;
    };
    const Case cases[] = {
        {kUtc, "2026-12-27T14:05:09+00:00"},           {kCentralEurope, "2026-12-27T14:05:09+01:00"},
        {kCentralEurope, "2026-07-01T00:00:00+02:00"}, {kNewYork, "2026-01-31T23:59:59-05:00"},
        {kIndia, "2024-02-29T12:30:00+05:30"},         {kUtc, "1899-12-30T00:00:00+00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.text);
        LocalZone zone(c.zone);
        DateTime d = at(c.text);
        EXPECT_EQ(d.toIsoText(), c.text);
        // At 999 ms past the second the text must still name that second, so fractions are cut,
        // not rounded. The 1899 row lies before 1970, where the count is negative and the cut has
        // to go down, not toward zero.
        DateTime later{d.t + milliseconds(999)};
        EXPECT_EQ(DateTime::parseIso(later.toIsoText()), d) << "fractions of a second are dropped";
    }
}

// Each offset is subtracted from its clock time: 14:05:09 less one hour and 08:35:09 plus four and
// a half hours both give 13:05:09. No zone is set, as text with an offset does not depend on the
// local one.
TEST(DateTime, IsoTextsOfOneMomentInAnyOffsetAgree) {
    DateTime utc = at("2026-12-27T13:05:09Z");
    EXPECT_EQ(at("2026-12-27T14:05:09+01:00"), utc);
    EXPECT_EQ(at("2026-12-27T08:35:09-04:30"), utc);
    EXPECT_EQ(at("2026-12-27T13:05:09+00:00"), utc);
}

TEST(DateTime, IsoTextRejectsJunk) {
    // The signed fields are here because a number parser may take "-026" or "+2" as valid. The
    // last two rows leave the four-digit years once converted: 14:05:06 at -12:00 on the last day
    // of 9999 is already year 10000 in UTC.
    const char* junk[] = {
        "",
        "2026-12-27",
        "2026-12-27T14:05:09",  // no offset
        "2026-12-27 14:05:09Z",
        "2026-12-27T14:05:09.5Z",
        "2026-12-27T14:05:09+01:00x",
        "2026-12-27T14:05:09+1:00",
        "2026-12-27T14:05:09+0100",
        "2026-12-27T14:05:09+24:00",
        "2026-13-01T00:00:00Z",
        "2026-02-29T00:00:00Z",  // not a leap year
        "2026-04-31T00:00:00Z",
        "2026-12-27T24:00:00Z",
        "2026-12-27T14:60:00Z",
        "2026-12-27T14:05:60Z",
        "-026-12-27T14:05:09Z",
        "2026-+2-27T14:05:09Z",
        "27/12/2026 14:05:09",
        // So near the ends of the four-digit years that a local clock would write them with five digits or a sign.
        "9999-12-31T14:05:06-12:00",
        "0000-01-01T02:05:06+12:00",
    };
    for (const char* text : junk) EXPECT_EQ(DateTime::parseIso(text), std::nullopt) << text;
}

TEST(DateTime, DayOfMonthIsLocal) {
    DateTime lateEvening = at("2026-12-27T23:30:00Z");
    {
        // The inner block restores the old zone before the next one is set. The same moment, 23:30
        // in UTC, is 00:30 on the 28th in Central Europe.
        LocalZone zone(kUtc);
        EXPECT_EQ(lateEvening.day(), 27);
    }
    LocalZone zone(kCentralEurope);
    EXPECT_EQ(lateEvening.day(), 28);
}

// In UTC the moments are 22:59:00 and 23:01:05, so 125 seconds apart, although the clock texts
// differ by over an hour. Swapping them flips the sign, and fractions are kept.
TEST(DateTime, SecondsBetweenMoments) {
    DateTime exit = at("2026-12-27T23:59:00+01:00");
    DateTime back = at("2026-12-28T01:01:05+02:00");
    EXPECT_EQ(back.secondsSince(exit), 125.0);
    EXPECT_EQ(exit.secondsSince(back), -125.0);
    EXPECT_EQ(DateTime{exit.t + milliseconds(1500)}.secondsSince(exit), 1.5);
}

}  // namespace
