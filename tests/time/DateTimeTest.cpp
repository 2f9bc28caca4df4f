/*
 * Checks the conversions between calendar fields, a DateTime and calendar seconds, and the
 * formatting of second counts. A DateTime is a floating-point number: whole days since 30 December
 * 1899, with the time of day as the fraction. Dates, stamp limits and formatted counts run from
 * tables; the other tests spell out single rules. Tests that convert stamps hold a TimeZoneScope
 * meanwhile, because the result depends on the process's time zone, while UtcStamp does not.
 */
#include "time/DateTime.h"

#include "tests/support/CaseName.h"
#include "tests/support/TimeZoneScope.h"

#include <bit>
#include <cmath>
#include <gtest/gtest.h>

namespace qel {
namespace {

using test::TimeZoneScope;
using test::UtcStamp;

struct CivilCase {
    const char* Name;
    int Year;
    unsigned Month, Day;
    double Value;
    int Weekday; // 1 = Sunday
};

class CivilDateTest : public testing::TestWithParam<CivilCase> {};

TEST_P(CivilDateTest, EncodesDecodesAndNamesTheWeekday) {
    const CivilCase& c = GetParam();
    EXPECT_EQ(EncodeDate(c.Year, c.Month, c.Day), c.Value);
    const CalendarDate date = DecodeDate(c.Value + 0.75);
    EXPECT_EQ(date.Year, c.Year);
    EXPECT_EQ(date.Month, c.Month);
    EXPECT_EQ(date.Day, c.Day);
    EXPECT_EQ(DayOfWeek(c.Value), c.Weekday);
    EXPECT_EQ(DayOfWeek(c.Value + 0.999), c.Weekday);
}

// Day 73110 is 1 March 2100, and 2100 has no 29 February, so a calendar that takes every fourth
// year as a leap year would miss it.
INSTANTIATE_TEST_SUITE_P(Dates, CivilDateTest,
                         testing::Values(CivilCase{"DayZero", 1899, 12, 30, 0.0, 7},
                                         CivilCase{"UnixEpoch", 1970, 1, 1, 25569.0, 5},
                                         CivilCase{"EmptyStoreBegin", 1999, 11, 1, 36465.0, 2},
                                         CivilCase{"LeapDay2000", 2000, 2, 29, 36585.0, 3},
                                         CivilCase{"CenturyNotLeap", 2100, 3, 1, 73110.0, 2},
                                         CivilCase{"LastDay", 9999, 12, 31, 2958465.0, 6}),
                         test::CaseName());

// Exact equality holds EncodeTime to the very double that one division of the millisecond count by
// 86,400,000 gives.
TEST(DateTimeTest, EncodeTimeIsTheFractionOfMilliseconds) {
    EXPECT_EQ(EncodeTime(6, 0, 0, 0), 0.25);
    EXPECT_EQ(EncodeTime(23, 59, 59, 999), 86'399'999.0 / 86'400'000.0);
    EXPECT_EQ(EncodeTime(0, 0, 0, 0), 0.0);
}

TEST(DateTimeTest, DecodersRoundToTheMillisecondAndAgree) {
    const DateTime midnight = EncodeDate(2000, 1, 2);
    // 0.4 ms is less than half a millisecond, so both decoders must round up to midnight. If only
    // one did, the reading would come out as 1 January 0:00 or 2 January 23:59:59, a whole day
    // wrong.
    const DateTime justBefore = midnight - 0.4 / 86'400'000.0;
    ASSERT_LT(justBefore, midnight);
    const CalendarDate date = DecodeDate(justBefore);
    const ClockTime time = DecodeTime(justBefore);
    EXPECT_EQ(date.Day, 2);
    EXPECT_EQ(time.Hour, 0);
    EXPECT_EQ(time.Min, 0);
    EXPECT_EQ(time.Sec, 0);
    EXPECT_EQ(time.MSec, 0);
    EXPECT_EQ(DayOfWeek(justBefore), DayOfWeek(midnight));

    // A date plus a fraction is seldom exact in a double; rounding to the nearest millisecond
    // recovers the 16 where truncating could give 15.
    const ClockTime exact = DecodeTime(EncodeDate(2024, 5, 6) + EncodeTime(13, 14, 15, 16));
    EXPECT_EQ(exact.Hour, 13);
    EXPECT_EQ(exact.Min, 14);
    EXPECT_EQ(exact.Sec, 15);
    EXPECT_EQ(exact.MSec, 16);
}

TEST(DateTimeTest, DayNumberTruncates) {
    EXPECT_EQ(DayNumber(36465.99), 36465);
    EXPECT_EQ(DayNumber(36465.0), 36465);
}

TEST(DateTimeTest, SecondsToDateTimeInUtc) {
    const TimeZoneScope zone("UTC");
    EXPECT_EQ(SecondsToDateTime(946'684'800), EncodeDate(2000, 1, 1));
    EXPECT_EQ(SecondsToDateTime(946'684'800 + 3600 + 61),
              EncodeDate(2000, 1, 1) + EncodeTime(1, 1, 1, 0));
    // Zero and negative stamps give an empty optional, not a date in 1970 or before.
    EXPECT_FALSE(SecondsToDateTime(0));
    EXPECT_FALSE(SecondsToDateTime(-5));
}

// The store compares sessions exactly with period ends composed as EncodeDate + EncodeTime.
TEST(DateTimeTest, StampValueEqualsEncodedFieldsBitForBit) {
    const TimeZoneScope zone("Europe/Berlin");
    // In Berlin these read 23:59:59 on 31 December, 12:00:01 in summer time and 00:30:07 on 1
    // March 2100, so the year's end, the offset and the leap rule all come into play.
    for (const std::int64_t t : {UtcStamp(2026, 12, 31, 22, 59, 59), UtcStamp(2024, 7, 1, 10, 0, 1),
                                 UtcStamp(2100, 2, 28, 23, 30, 7)}) {
        const std::time_t stamp = static_cast<std::time_t>(t);
        std::tm fields{};
        ASSERT_NE(localtime_r(&stamp, &fields), nullptr);
        const DateTime composed =
            EncodeDate(fields.tm_year + 1900, static_cast<unsigned>(fields.tm_mon + 1),
                       static_cast<unsigned>(fields.tm_mday)) +
            EncodeTime(static_cast<unsigned>(fields.tm_hour), static_cast<unsigned>(fields.tm_min),
                       static_cast<unsigned>(fields.tm_sec), 0);
        const std::optional<DateTime> value = SecondsToDateTime(t);
        ASSERT_TRUE(value);
        // Comparing bit patterns is stricter than ==, which takes 0.0 and -0.0 as equal.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*value), std::bit_cast<std::uint64_t>(composed));
    }
    EXPECT_EQ(SecondsToDateTime(UtcStamp(2026, 12, 31, 22, 59, 59)),
              EncodeDate(2026, 12, 31) + EncodeTime(23, 59, 59, 0));
}

struct RangeCase {
    const char* Name;
    const char* Zone;
    std::int64_t Stamp;
    bool Converts;
};

class StampRangeTest : public testing::TestWithParam<RangeCase> {};

// Stamps are 64 bits wide: accepted up to the last second of 9999 in local time.
TEST_P(StampRangeTest, AcceptsLocalDatesUpTo9999) {
    const TimeZoneScope zone(GetParam().Zone);
    EXPECT_EQ(SecondsToDateTime(GetParam().Stamp).has_value(), GetParam().Converts);
}

// The limit follows the local date: 23:00 UTC on the last day of 9999 is already year 10000 in
// Berlin (UTC+1), while 04:59:59 UTC on the next day is still 23:59:59 of 9999 in New York
// (UTC-5). After2038 is the first second that a signed 32-bit count cannot hold.
INSTANTIATE_TEST_SUITE_P(
    Stamps, StampRangeTest,
    testing::Values(
        RangeCase{"First", "UTC", 1, true},
        RangeCase{"After2038", "UTC", UtcStamp(2038, 1, 19, 3, 14, 8), true},
        RangeCase{"Last9999Utc", "UTC", UtcStamp(9999, 12, 31, 23, 59, 59), true},
        RangeCase{"Year10000Utc", "UTC", UtcStamp(10000, 1, 1), false},
        RangeCase{"Year10000InBerlin", "Europe/Berlin", UtcStamp(9999, 12, 31, 23, 0, 0), false},
        RangeCase{"Still9999InNewYork", "America/New_York", UtcStamp(10000, 1, 1, 4, 59, 59), true},
        RangeCase{"Huge", "UTC", INT64_MAX, false}),
    test::CaseName());

// In summer this does not undo SecondsToDateTime: 10:00 UTC reads as 12:00 in Berlin and comes
// back as 11:00 UTC. In winter the two agree.
TEST(DateTimeTest, DateTimeToSecondsTakesTheReadingAsStandardTime) {
    {
        const TimeZoneScope zone("UTC");
        EXPECT_EQ(DateTimeToSeconds(EncodeDate(2000, 1, 1)), 946'684'800);
    }
    const TimeZoneScope zone("Europe/Berlin");
    // 12:00 summer time is 10:00 UTC; read as standard time (UTC+1) it is 11:00 UTC.
    EXPECT_EQ(DateTimeToSeconds(EncodeDate(2024, 7, 1) + EncodeTime(12, 0, 0, 0)),
              UtcStamp(2024, 7, 1, 11));
    EXPECT_EQ(DateTimeToSeconds(EncodeDate(2024, 1, 1) + EncodeTime(12, 0, 0, 0)),
              UtcStamp(2024, 1, 1, 11));
}

struct HmsCase {
    const char* Name;
    std::int64_t Seconds;
    const char* Text;
};

class FormatHmsTest : public testing::TestWithParam<HmsCase> {};

TEST_P(FormatHmsTest, Formats) {
    EXPECT_EQ(FormatHms(GetParam().Seconds), GetParam().Text);
}

// Hours run on past 24 and past two digits: 90061 is 25 x 3600 + 61. INT64_MIN has no positive
// counterpart in 64 signed bits; its magnitude, 9223372036854775808, is 2562047788015215 hours and
// 1808 seconds, which is 30:08.
INSTANTIATE_TEST_SUITE_P(Counts, FormatHmsTest,
                         testing::Values(HmsCase{"Zero", 0, "00:00:00"},
                                         HmsCase{"HourLessOne", 3599, "00:59:59"},
                                         HmsCase{"Hour", 3600, "01:00:00"},
                                         HmsCase{"PastADay", 90061, "25:01:01"},
                                         HmsCase{"HundredHours", 360000, "100:00:00"},
                                         HmsCase{"Beyond32Bits", 3'000'000'000, "833333:20:00"},
                                         // Negative counts show a sign, not wrapped unsigned parts.
                                         HmsCase{"MinusOne", -1, "-00:00:01"},
                                         HmsCase{"MinusHourMinuteSecond", -3661, "-01:01:01"},
                                         HmsCase{"Lowest", INT64_MIN, "-2562047788015215:30:08"}),
                         test::CaseName());

TEST(DateTimeTest, SecondsToHours) {
    EXPECT_EQ(SecondsToHours(5400), 1.5);
    EXPECT_EQ(SecondsToHours(0), 0.0);
    EXPECT_EQ(SecondsToHours(-7200), -2.0);
}

} // namespace
} // namespace qel
