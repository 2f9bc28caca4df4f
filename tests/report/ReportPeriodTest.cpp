/*
 * Checks the exact begin and end that each report range gives, and which sessions then belong to
 * the period. The preset rows compare both ends of ComputeReportPeriod for one today each, over an
 * empty store. The membership tests build log text from local times, parse it, and count the
 * sessions inside in three ways that must agree, repeated in several time zones. Throughout, the
 * begin belongs to a period and the end does not.
 */
#include "report/ReportPeriod.h"

#include "ReportTestSupport.h"
#include "log/StatLog.h"
#include "report/ReportTable.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace qel {
namespace {

using test::At;

// One today and range with the period expected. None of the rows is "Specified", so the test
// passes 0.0 for both pickers.
struct TPresetCase {
    // Becomes the test's name, so it must be unique among the rows and hold only letters, digits
    // and underscores, as Google Test asks.
    std::string Name;
    DateTime Today;
    TReportRange Range;
    DateTime Begin;
    DateTime End;
};

class ReportPeriodPresets : public testing::TestWithParam<TPresetCase> {};

TEST_P(ReportPeriodPresets, GivesTheRangesDaysAndTimes) {
    const TPresetCase& c = GetParam();
    const TStatLog log = TStatLog::FromText("", "");
    const TReportPeriod period =
        ComputeReportPeriod(c.Range, c.Today, log.EarliestBegin(), 0.0, 0.0);
    // Exact: session times are composed the same way, so a bit off moves a session in or out.
    EXPECT_EQ(period.Begin, c.Begin);
    // Except for "All", the presets end at 23:59:59 of their last day and not at the next
    // midnight.
    EXPECT_EQ(period.End, c.End);
}

// The week's Monday is 3 January, and the last 7, 14 and 30 days all reach back into 1999.
const DateTime kWednesday = At(2000, 1, 5);

// An index outside the known ranges, above or below, must act as "All", which ends at the midnight
// after today. "Last N days" subtracts N from today: 5 January minus 7 is 29 December, so eight
// days are covered. From 1 March 2000 the same 7 days lead to 23 February, since that February has
// 29 days; in 2100 it has 28. "This week" on Monday 3 January begins that same day and ends on the
// 10th.
INSTANTIATE_TEST_SUITE_P(
    Presets, ReportPeriodPresets,
    testing::Values(
        TPresetCase{"AllOnEmptyStore", kWednesday, RangeAll, At(1999, 11, 1), At(2000, 1, 6)},
        TPresetCase{"UnknownIndexIsAll", kWednesday, static_cast<TReportRange>(8), At(1999, 11, 1),
                    At(2000, 1, 6)},
        TPresetCase{"NegativeIndexIsAll", kWednesday, static_cast<TReportRange>(-1),
                    At(1999, 11, 1), At(2000, 1, 6)},
        TPresetCase{"ThisMonth", kWednesday, RangeThisMonth, At(2000, 1, 1),
                    At(2000, 1, 31, 23, 59, 59)},
        TPresetCase{"ThisWeekWednesday", kWednesday, RangeThisWeek, At(2000, 1, 3),
                    At(2000, 1, 10, 23, 59, 59)},
        TPresetCase{"ThisYear", kWednesday, RangeThisYear, At(2000, 1, 1),
                    At(2000, 12, 31, 23, 59, 59)},
        TPresetCase{"Last30Days", kWednesday, RangeLast30Days, At(1999, 12, 6),
                    At(2000, 1, 5, 23, 59, 59)},
        TPresetCase{"Last14Days", kWednesday, RangeLast14Days, At(1999, 12, 22),
                    At(2000, 1, 5, 23, 59, 59)},
        TPresetCase{"Last7Days", kWednesday, RangeLast7Days, At(1999, 12, 29),
                    At(2000, 1, 5, 23, 59, 59)},
        // A Sunday belongs to the week that began six days before; the end is the next day.
        TPresetCase{"ThisWeekSunday", At(2000, 1, 9), RangeThisWeek, At(2000, 1, 3),
                    At(2000, 1, 10, 23, 59, 59)},
        TPresetCase{"ThisWeekMonday", At(2000, 1, 3), RangeThisWeek, At(2000, 1, 3),
                    At(2000, 1, 10, 23, 59, 59)},
        TPresetCase{"ThisWeekSaturdayAcrossMonths", At(2000, 3, 4), RangeThisWeek, At(2000, 2, 28),
                    At(2000, 3, 6, 23, 59, 59)},
        TPresetCase{"ThisWeekAcrossYears", At(2004, 1, 1), RangeThisWeek, At(2003, 12, 29),
                    At(2004, 1, 5, 23, 59, 59)},
        TPresetCase{"ThisMonthDecember", At(1999, 12, 15), RangeThisMonth, At(1999, 12, 1),
                    At(1999, 12, 31, 23, 59, 59)},
        TPresetCase{"ThisMonthLeapFebruary", At(2000, 2, 10), RangeThisMonth, At(2000, 2, 1),
                    At(2000, 2, 29, 23, 59, 59)},
        TPresetCase{"ThisMonthCommonFebruary", At(2001, 2, 28), RangeThisMonth, At(2001, 2, 1),
                    At(2001, 2, 28, 23, 59, 59)},
        TPresetCase{"ThisMonthCenturyFebruary", At(2100, 2, 1), RangeThisMonth, At(2100, 2, 1),
                    At(2100, 2, 28, 23, 59, 59)},
        TPresetCase{"ThisYearOnNewYearsEve", At(1999, 12, 31), RangeThisYear, At(1999, 1, 1),
                    At(1999, 12, 31, 23, 59, 59)},
        TPresetCase{"Last7DaysFromMarch1stOfLeapYear", At(2000, 3, 1), RangeLast7Days,
                    At(2000, 2, 23), At(2000, 3, 1, 23, 59, 59)}),
    [](const testing::TestParamInfo<TPresetCase>& param) { return param.param.Name; });

// The pickers are not stretched to the end of a day: with the end at midnight of 3 December, the
// last day covered is the 2nd.
TEST(ReportPeriod, SpecifiedTakesThePickersAsTheyAre) {
    const TStatLog log = TStatLog::FromText("", "");
    const TReportPeriod period = ComputeReportPeriod(
        RangeSpecified, kWednesday, log.EarliestBegin(), At(1999, 12, 1), At(1999, 12, 3));
    EXPECT_EQ(period.Begin, At(1999, 12, 1));
    EXPECT_EQ(period.End, At(1999, 12, 3));

    // Equal begin and end leave nothing inside, not even the begin itself.
    const TReportPeriod sameDay = ComputeReportPeriod(
        RangeSpecified, kWednesday, log.EarliestBegin(), At(1999, 12, 1), At(1999, 12, 1));
    EXPECT_FALSE(sameDay.Contains(At(1999, 12, 1)));
}

// Membership follows the session's wall-clock begin in whatever zone the log is read in.
class ReportPeriodMembership : public testing::TestWithParam<const char*> {
protected:
    // The zone must be in force before the test body runs, because both the stamps it writes and
    // the log it parses depend on it.
    void SetUp() override { m_zone.emplace(GetParam()); }
    void TearDown() override { m_zone.reset(); }

    // Counts the sessions in the period through the table, the summary and a plain count with
    // Contains, and returns the table's figure. The checks are EXPECT and not ASSERT because
    // ASSERT can only be used where the function returns void.
    static std::int64_t CountIn(const std::string& text, TReportRange range, DateTime today,
                                DateTime pickerBegin = 0.0, DateTime pickerEnd = 0.0) {
        const TStatLog log = TStatLog::FromText(text, "");
        const TReportPeriod period =
            ComputeReportPeriod(range, today, log.EarliestBegin(), pickerBegin, pickerEnd);
        const std::int64_t listed = TReportTable(log, period).SessionCount();
        EXPECT_EQ(SummarizePeriod(log, period).Count(), listed);
        EXPECT_EQ(std::count_if(log.Sessions().begin(), log.Sessions().end(),
                                [&period](const TStatSessionDesc& session) {
                                    return period.Contains(session.Begin);
                                }),
                  listed);
        return listed;
    }

private:
    // An optional, so that the zone can be set in SetUp and dropped in TearDown, around the test
    // body.
    std::optional<test::TimeZoneScope> m_zone;
};

TEST_P(ReportPeriodMembership, LastSecondOfTheYearIsOutside) {
    using test::LocalStamp;
    using test::SessionLine;
    const DateTime today = At(2000, 6, 15);
    // This is the very moment the year's period ends, and the end is outside; a session beginning
    // one second sooner is in.
    const long long last = LocalStamp(2000, 12, 31, 23, 59, 59);
    const long long beforeLast = LocalStamp(2000, 12, 31, 23, 59, 58);
    EXPECT_EQ(CountIn(SessionLine(last, last + 10), RangeThisYear, today), 0);
    EXPECT_EQ(CountIn(SessionLine(beforeLast, beforeLast + 10), RangeThisYear, today), 1);
}

TEST_P(ReportPeriodMembership, OnlyTheBeginDecides) {
    using test::LocalStamp;
    using test::SessionLine;
    const DateTime today = At(2000, 1, 5);
    const long long monday = LocalStamp(2000, 1, 3);
    // Begins inside and runs past the end: in. Begins a second early, ends inside: out.
    const std::string text =
        SessionLine(LocalStamp(2000, 1, 10, 23, 59, 58), LocalStamp(2000, 1, 12)) +
        SessionLine(monday - 1, monday + 3600) + SessionLine(monday, monday);
    // The session that runs on to 12 January and the one of zero length at Monday's midnight. The
    // latter shows that the begin itself is inside and that a session needs no duration to count.
    EXPECT_EQ(CountIn(text, RangeThisWeek, today), 2);
}

TEST_P(ReportPeriodMembership, SpecifiedEndDayIsExcluded) {
    using test::LocalStamp;
    using test::SessionLine;
    const std::string text =
        SessionLine(LocalStamp(2000, 1, 4, 23, 59, 59), LocalStamp(2000, 1, 5, 0, 0, 1)) +
        SessionLine(LocalStamp(2000, 1, 5), LocalStamp(2000, 1, 5, 1));
    // With the end at 5 January the session beginning at 23:59:59 on the 4th is in although it
    // ends on the 5th, and the one beginning at midnight is out. Moving the end to the 6th takes
    // in both.
    EXPECT_EQ(CountIn(text, RangeSpecified, At(2000, 1, 5), At(2000, 1, 4), At(2000, 1, 5)), 1);
    EXPECT_EQ(CountIn(text, RangeSpecified, At(2000, 1, 5), At(2000, 1, 4), At(2000, 1, 6)), 2);
}

TEST_P(ReportPeriodMembership, AllBeginsAtTheEarliestSessionWhateverItsPlaceInTheFile) {
    using test::LocalStamp;
    using test::SessionLine;
    const long long later = LocalStamp(2000, 1, 3, 10);
    const long long earlier = LocalStamp(1999, 12, 20, 9, 30);
    const long long tomorrow = LocalStamp(2000, 1, 6);
    // The earliest session stands second, so taking the first line's begin would give 3 January
    // and fail.
    const std::string text = SessionLine(later, later + 60) + SessionLine(earlier, earlier + 60) +
                             SessionLine(tomorrow, tomorrow + 60);
    const TStatLog log = TStatLog::FromText(text, "");
    const TReportPeriod period =
        ComputeReportPeriod(RangeAll, At(2000, 1, 5), log.EarliestBegin(), 0.0, 0.0);
    // The begin keeps the session's time of day, 9:30, and is not moved back to midnight.
    EXPECT_EQ(period.Begin, At(1999, 12, 20, 9, 30));
    EXPECT_EQ(period.End, At(2000, 1, 6));
    EXPECT_EQ(CountIn(text, RangeAll, At(2000, 1, 5)), 2); // tomorrow's session is out
}

// Offsets on both sides of UTC, two of them not whole hours: Kolkata's 5:30 and Chatham's 12:45 in
// standard time.
INSTANTIATE_TEST_SUITE_P(Zones, ReportPeriodMembership,
                         testing::Values("UTC0", "America/New_York", "Europe/Berlin",
                                         "Asia/Kolkata", "Pacific/Chatham"),
                         [](const testing::TestParamInfo<const char*>& param) {
                             // Google Test does not accept a slash in a test's name:
                             // "America/New_York" becomes "America_New_York".
                             std::string name = param.param;
                             // The cast matters because isalnum is undefined for negative values,
                             // which a plain char may hold.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

} // namespace
} // namespace qel
