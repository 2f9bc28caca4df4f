/*
 * Checks how the insight figures are written out: ranges of days, grouped counts, durations,
 * streaks and periods. Day ranges run as a table of cases, the rest as plain calls with a fixed
 * locale or explicit number symbols. The longer texts are built from the shorter ones, so a streak
 * or a period contains a day count and a day range in the same form as those tested on their own.
 */
#include "report/InsightTexts.h"

#include "tests/support/CaseName.h"
#include "tests/support/FixedLocaleFormat.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace qel {
namespace {

// The texts take whole day numbers, so dates are reduced with DayOf.
std::int64_t Day(int year, unsigned month, unsigned day) {
    return DayOf(EncodeDate(year, month, day));
}

struct TRangeTextCase {
    std::string Name;
    std::int64_t First;
    // Inclusive: a range of one day has the same First and Last.
    std::int64_t Last;
    std::string Text;
};

class DayRangeTexts : public testing::TestWithParam<TRangeTextCase> {};

TEST_P(DayRangeTexts, WriteTheSharedMonthAndYearOnce) {
    const TRangeTextCase& c = GetParam();
    EXPECT_EQ(DayRangeText(c.First, c.Last, test::FixedLocaleFormat()), c.Text);
}

// The first date drops its year when both years agree, and its month only when the year agrees as
// well. SameMonthOtherYear guards that order: comparing months alone would shorten December 2025
// to December 2026 into a range within one month. Years are not padded, so year 1 is written as 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, DayRangeTexts,
    testing::Values(
        TRangeTextCase{"OneDay", Day(2026, 12, 5), Day(2026, 12, 5), "5 Dec 2026"},
        TRangeTextCase{"SameMonth", Day(2026, 12, 2), Day(2026, 12, 10), "2 \u2013 10 Dec 2026"},
        TRangeTextCase{"SameYear", Day(2026, 11, 28), Day(2026, 12, 3), "28 Nov \u2013 3 Dec 2026"},
        TRangeTextCase{"SameMonthOtherYear", Day(2025, 12, 28), Day(2026, 12, 3),
                       "28 Dec 2025 \u2013 3 Dec 2026"},
        TRangeTextCase{"AcrossTheYear", Day(2026, 12, 28), Day(2027, 1, 3),
                       "28 Dec 2026 \u2013 3 Jan 2027"},
        TRangeTextCase{"LeapDay", Day(2024, 2, 29), Day(2024, 3, 1), "29 Feb \u2013 1 Mar 2024"},
        TRangeTextCase{"YearOne", Day(1, 1, 1), Day(1, 1, 3), "1 \u2013 3 Jan 1"}),
    test::CaseName{});

TEST(InsightTexts, CountsAreGroupedWithTheLocalesSymbols) {
    // The default symbols are the English ones: a comma between groups and a plain hyphen as
    // minus.
    const TNumberSymbols english;
    EXPECT_EQ(GroupedCount(0, english), "0");
    EXPECT_EQ(GroupedCount(999, english), "999");
    EXPECT_EQ(GroupedCount(1000, english), "1,000");
    EXPECT_EQ(GroupedCount(-1234567, english), "-1,234,567");
    // The smallest value has no positive counterpart in 64 bits, so simply negating it before
    // writing the digits would overflow.
    EXPECT_EQ(GroupedCount(std::numeric_limits<std::int64_t>::min(), english),
              "-9,223,372,036,854,775,808");
    const TNumberSymbols arabic{"\u066b", "\u066c", "\u061c-", U'\u0660'};
    // The minus of this locale is two characters, a direction mark and a hyphen, so the sign has
    // to be handled as a string.
    EXPECT_EQ(GroupedCount(-12345, arabic), "\u061c-\u0661\u0662\u066c\u0663\u0664\u0665");

    EXPECT_EQ(DaysText(1, english), "1 day");
    EXPECT_EQ(DaysText(0, english), "0 days");
    EXPECT_EQ(DaysText(1461, english), "1,461 days");
}

TEST(InsightTexts, FiguresStreaksAndPeriods) {
    const test::FixedLocaleFormat locale;
    // 125 * 3600 + 4 * 60 + 5 = 450245. Hours run on past 24 and are not turned into days.
    EXPECT_EQ(FigureText(TMeasureUnit::Seconds, 450245, locale), "125:04:05");
    // The sign stands before the whole time, and the hours are padded to two digits.
    EXPECT_EQ(FigureText(TMeasureUnit::Seconds, -1, locale), "-00:00:01");
    EXPECT_EQ(FigureText(TMeasureUnit::Count, 1234567, locale), "1,234,567");
    EXPECT_EQ(FigureText(TMeasureUnit::Count, 20, locale), "20");

    EXPECT_EQ(StreakText({9, Day(2026, 12, 2), Day(2026, 12, 10)}, locale),
              "9 days (2 \u2013 10 Dec 2026)");
    EXPECT_EQ(StreakText({1, Day(2026, 12, 2), Day(2026, 12, 2)}, locale), "1 day (2 Dec 2026)");
    // The last argument set to false leaves out the dates and keeps the length.
    EXPECT_EQ(StreakText({4, Day(2026, 12, 14), Day(2026, 12, 17)}, locale, false), "4 days");
    // An empty streak has no days to name, so the range is dropped even though dates are wanted.
    EXPECT_EQ(StreakText({}, locale), "0 days");

    // A period is given as its first day and a number of days, so the last one is 14 + 8 - 1 = 21.
    EXPECT_EQ(PeriodDaysText({Day(2026, 12, 14), 8}, locale), "14 \u2013 21 Dec 2026 (8 days)");
    // With no days the same sum would give a last day before the first, hence a text of its own.
    EXPECT_EQ(PeriodDaysText({Day(2026, 12, 14), 0}, locale), "no days");
}

} // namespace
} // namespace qel
