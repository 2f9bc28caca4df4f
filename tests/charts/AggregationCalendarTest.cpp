// The inline calendar of the pass must agree with the system's decoders, rounding included.
#include "charts/AggregationCalendar.h"

#include "AggregationCases.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace qel {
namespace {

// Each check takes the packed value through both paths, the pass's split and the separate
// decoders, and prints the value on a mismatch. EXPECT rather than ASSERT lets the remaining
// checks run after one fails.
void ExpectAgreesWithDecoders(DateTime value) {
    const TDayAndTime split = SplitDateTime(value);
    const CalendarDate date = DecodeDate(value);
    const ClockTime time = DecodeTime(value);

    EXPECT_EQ(split.Day, DayNumber(EncodeDate(date.Year, date.Month, date.Day))) << value;
    EXPECT_EQ(split.MsOfDay,
              ((time.Hour * 60 + time.Min) * 60 + time.Sec) * std::int64_t{1000} + time.MSec)
        << value;
    // WeekdayIndex counts from 0 and DayOfWeek from 1, hence the added one.
    EXPECT_EQ(static_cast<int>(WeekdayIndex(split.Day)) + 1, DayOfWeek(value)) << value;
    // A fresh object for each value means no remembered day can affect this answer; the MonthOfDay
    // test covers reuse.
    TMonthOfDay monthOf;
    EXPECT_EQ(monthOf(split.Day), MonthNumber(date.Year, date.Month)) << value;
}

struct NamedValue {
    std::string Name;
    DateTime Value;
};

inline void PrintTo(const NamedValue& c, std::ostream* os) {
    *os << c.Name;
}

class CalendarTest : public testing::TestWithParam<NamedValue> {};

TEST_P(CalendarTest, AgreesWithDecoders) {
    ExpectAgreesWithDecoders(GetParam().Value);
}

constexpr double kMillisecond = 1.0 / 86'400'000;

// The two values before midnight lie on either side of the half-millisecond point: the nearest
// whole millisecond is midnight for the first and 23:59:59.999 of the day before for the second.
INSTANTIATE_TEST_SUITE_P(
    Values, CalendarTest,
    testing::Values(NamedValue{"DayZeroSaturday", 0.0}, NamedValue{"Monday19991101", 36465.0},
                    NamedValue{"UnixEpoch", 25569.0},
                    NamedValue{"LastSecondOf9999", 2958465.0 + 86399.0 / 86400.0},
                    NamedValue{"LeapDay2000Noon", 36585.5},
                    NamedValue{"QuarterMillisecondBeforeMidnight", 36526.0 - kMillisecond / 4},
                    NamedValue{"ThreeQuarterMillisecondBeforeMidnight",
                               36526.0 - 3 * kMillisecond / 4},
                    NamedValue{"HalfMillisecondAfterMidnight", 36526.0 + kMillisecond / 2},
                    NamedValue{"LastSecondOfAnHour", 36526.0 + 3599.0 / 86400.0}),
    test::CaseName<NamedValue>);

// Whole-second values of the kind a log holds, spread over the calendar.
TEST(CalendarSweep, WholeSecondsAgreeWithDecoders) {
    std::mt19937_64 random(20240101);
    // Seconds run from 1970-01-01 (day 25569) to the last second of 9999. The LL suffix keeps the
    // product, about 253 billion, from overflowing a 32-bit int.
    std::uniform_int_distribution<std::int64_t> second(0, (2958466LL - 25569) * 86400 - 1);
    for (int i = 0; i < 20000; ++i) {
        const std::int64_t s = second(random);
        // For example, s = 90061 gives day 25570 and 01:01:01.
        const DateTime value =
            static_cast<DateTime>(25569 + s / 86400) +
            EncodeTime(static_cast<unsigned>(s % 86400 / 3600),
                       static_cast<unsigned>(s % 3600 / 60), static_cast<unsigned>(s % 60), 0);
        ExpectAgreesWithDecoders(value);
        // Stops at the first bad value instead of reporting up to 20000 of them.
        if (HasFailure())
            break;
    }
}

// Remembering the last day must not keep a month for the next day asked.
TEST(MonthOfDay, FollowsEveryDayAsked) {
    // One object serves all four questions, so their order matters: a first day, the same day
    // again, the next day in a new month, then back to 31 December 1999.
    TMonthOfDay monthOf;
    const std::int64_t jan31 = DayNumber(EncodeDate(2000, 1, 31));
    EXPECT_EQ(monthOf(jan31), MonthNumber(2000, 1));
    EXPECT_EQ(monthOf(jan31), MonthNumber(2000, 1));
    EXPECT_EQ(monthOf(jan31 + 1), MonthNumber(2000, 2));
    EXPECT_EQ(monthOf(jan31 - 31), MonthNumber(1999, 12));
}

} // namespace
} // namespace qel
