/*
 * Checks the figures, changes and streaks computed for a period against a small log whose sums can
 * be done by hand. The fixture builds the log text in a fixed time zone; the tests parse it into a
 * store, compute a period from today and the store's earliest begin, and pass both to
 * ComputeInsights. The period bounds the figures and the longest streak, while the current streak
 * is taken from the whole store up to today. One test feeds the same text through the streaming
 * sink and expects equal results.
 */
#include "report/PeriodInsights.h"

#include "ReportTestSupport.h"
#include "log/SessionStream.h"
#include "log/StatLog.h"
#include "tests/support/InsightFigureValues.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace qel {
namespace {

using test::At;
using test::InsightFigure;
using test::InsightFigures;
using test::LocalStamp;
using test::SessionLine;

// Day number of a date, the unit in which day ranges and streaks give their first and last days.
std::int64_t Day(int year, unsigned month, unsigned day) {
    return DayOf(EncodeDate(year, month, day));
}

// A log around the autumn clock change of central Europe (25 October 2026, a day of 25 hours)
// and the end of October: every evening from 24 October to 2 November a session from 23:30
// into the next day, and two more in October.
class PeriodInsightsTest : public testing::Test {
protected:
    // Twelve sessions; reversed puts the same lines in the opposite order, to show that the
    // results do not hang on the file's order. The lines are joined as they are, so each brings
    // its own line break.
    std::string LogText(bool reversed = false) const {
        std::vector<std::string> lines;
        lines.push_back(
            SessionLine(LocalStamp(2026, 10, 5, 10), LocalStamp(2026, 10, 5, 11), 100, 10, 1800));
        // On this night 02:30 comes twice. The end is the begin plus 600 seconds, not a second
        // wall-clock time, so the session lasts ten minutes whichever 02:30 is taken.
        lines.push_back(SessionLine(LocalStamp(2026, 10, 25, 2, 30),
                                    LocalStamp(2026, 10, 25, 2, 30) + 600, 5, 0, 60));
        // Days 32 and 33 stand for 1 and 2 November, which keeps the ten evenings in one loop.
        for (int day = 24; day <= 33; ++day) {
            const long long begin = day <= 31 ? LocalStamp(2026, 10, day, 23, 30)
                                              : LocalStamp(2026, 11, day - 31, 23, 30);
            // 1200 seconds from 23:30 end at 23:50 of the same day.
            lines.push_back(SessionLine(begin, begin + 1200, 10, 1, 600));
        }
        std::string text;
        if (reversed)
            for (auto line = lines.rbegin(); line != lines.rend(); ++line)
                text += *line;
        else
            for (const std::string& line : lines)
                text += line;
        return text;
    }

    // A POSIX rule rather than a zone name, so the clock change does not depend on the machine's
    // zone database: UTC+1, summer time from the last Sunday of March to the last Sunday of
    // October at 3:00. As a member it is in force before a test calls LogText, whose stamps are
    // local times.
    test::TimeZoneScope m_zone{"CET-1CEST,M3.5.0,M10.5.0/3"};
    const DateTime m_today = At(2026, 11, 2);
};

TEST_F(PeriodInsightsTest, ComparesTheMonthWithTheWholeMonthBefore) {
    const TStatLog log = TStatLog::FromText(LogText(), "");
    const TReportPeriod period =
        ComputeReportPeriod(RangeThisMonth, m_today, log.EarliestBegin(), 0.0, 0.0);
    const TInsights insights = ComputeInsights(log, RangeThisMonth, period, m_today);

    EXPECT_EQ(insights.Days.First, Day(2026, 11, 1));
    // The whole of November, although today is only the 2nd.
    EXPECT_EQ(insights.Days.Count, 30);
    ASSERT_TRUE(insights.PreviousDays);
    EXPECT_EQ(insights.PreviousDays->First, Day(2026, 10, 1));
    EXPECT_EQ(insights.PreviousDays->Count, 31);

    // In the order sessions, seconds, active seconds, characters, commands, active days. Two
    // evenings, on 1 and 2 November: 2 * 1200 = 2400 seconds and 2 * 10 = 20 characters.
    EXPECT_EQ(insights.Current, InsightFigures({2, 2400, 1200, 20, 2, 2}));
    ASSERT_TRUE(insights.Previous);
    // 5 October, the night of the change, and 24 to 31 October: nine days.
    EXPECT_EQ(*insights.Previous,
              InsightFigures({10, 3600 + 600 + 8 * 1200, 1800 + 60 + 8 * 600, 185, 18, 9}));
    // From 10 sessions to 2: (2 - 10) / 10 * 100 = -80 percent.
    EXPECT_DOUBLE_EQ(*insights.Change(InsightFigure("sessions")), -80.0);
    EXPECT_DOUBLE_EQ(*insights.Change(InsightFigure("activeDays")), (2.0 - 9.0) / 9.0 * 100.0);

    // A streak is its length, first day and last day. This one is cut at the period's first day,
    // though the evenings before it had sessions too.
    EXPECT_EQ(insights.LongestStreak, (TStreak{2, Day(2026, 11, 1), Day(2026, 11, 2)}));
    // The store's days, not only the period's, across the month's end and the clock change.
    EXPECT_EQ(insights.CurrentStreak, (TStreak{10, Day(2026, 10, 24), Day(2026, 11, 2)}));
}

TEST_F(PeriodInsightsTest, StreaksRunAcrossTheClockChangeAndTheMonthsEnd) {
    const TStatLog log = TStatLog::FromText(LogText(), "");
    const TReportPeriod period =
        ComputeReportPeriod(RangeLast7Days, m_today, log.EarliestBegin(), 0.0, 0.0);
    const TInsights insights = ComputeInsights(log, RangeLast7Days, period, m_today);
    EXPECT_EQ(insights.Days.Count, 8);
    // 26 October to 2 November, one evening session a day.
    EXPECT_EQ(insights.Current.Totals[kSessionsSlot], 8);
    EXPECT_EQ(insights.Current.ActiveDays, 8);
    EXPECT_EQ(insights.LongestStreak, (TStreak{8, Day(2026, 10, 26), Day(2026, 11, 2)}));
    // 18 to 25 October: the evenings of the 24th and 25th and the night of the change.
    ASSERT_TRUE(insights.Previous);
    // Three sessions but two active days, since the 25th holds both the night session and an
    // evening one.
    EXPECT_EQ(insights.Previous->Totals[kSessionsSlot], 3);
    EXPECT_EQ(insights.Previous->ActiveDays, 2);
}

TEST_F(PeriodInsightsTest, CurrentStreakEndsYesterdayWhenTodayHasNoSession) {
    const TStatLog log = TStatLog::FromText(LogText(), "");
    const DateTime today = At(2026, 11, 3);
    // The period of 1 to 9 October holds only the session of the 5th, so a current streak of ten
    // days can come only from the store outside it.
    const TReportPeriod period = ComputeReportPeriod(RangeSpecified, today, log.EarliestBegin(),
                                                     At(2026, 10, 1), At(2026, 10, 10));
    const TInsights insights = ComputeInsights(log, RangeSpecified, period, today);
    EXPECT_EQ(insights.Current.Totals[kSessionsSlot], 1);
    EXPECT_EQ(insights.LongestStreak, (TStreak{1, Day(2026, 10, 5), Day(2026, 10, 5)}));
    EXPECT_EQ(insights.CurrentStreak, (TStreak{10, Day(2026, 10, 24), Day(2026, 11, 2)}));
    // On 4 November neither today nor yesterday has a session, so the streak is empty. The period
    // stays the same here; only today differs.
    EXPECT_EQ(ComputeInsights(log, RangeSpecified, period, At(2026, 11, 4)).CurrentStreak,
              TStreak{});
    // A today before the sessions: only days up to today count.
    EXPECT_EQ(ComputeInsights(log, RangeSpecified, period, At(2026, 10, 28)).CurrentStreak,
              (TStreak{5, Day(2026, 10, 24), Day(2026, 10, 28)}));
}

TEST_F(PeriodInsightsTest, AllHasNoPreviousPeriod) {
    const TStatLog log = TStatLog::FromText(LogText(), "");
    const TReportPeriod period =
        ComputeReportPeriod(RangeAll, m_today, log.EarliestBegin(), 0.0, 0.0);
    const TInsights insights = ComputeInsights(log, RangeAll, period, m_today);
    EXPECT_EQ(insights.Days.First, Day(2026, 10, 5));
    // 5 to 31 October is 27 days, and two in November make 29.
    EXPECT_EQ(insights.Days.Count, 29);
    EXPECT_EQ(insights.Current.Totals[kSessionsSlot], 12);
    // One less than the sessions, because 25 October has two.
    EXPECT_EQ(insights.Current.ActiveDays, 11);
    EXPECT_FALSE(insights.PreviousDays);
    EXPECT_FALSE(insights.Previous);
    EXPECT_FALSE(insights.Change(InsightFigure("sessions")));
}

// What the report tool does: the log streamed in small blocks by two lanes, "All" counted with
// its begin unknown until the end, gives what the store gives, in any order of the lines.
TEST_F(PeriodInsightsTest, StreamedInTwoLanesGivesTheStoresInsights) {
    TStreamOptions options;
    // A threshold of 0 bytes lets even this short text go through two lanes.
    options.TwoLanesFromBytes = 0;
    // Far less than the twelve lines take, so the text is split into several blocks.
    options.BlockBytes = 64;
    for (const bool reversed : {false, true}) {
        const std::string text = LogText(reversed);
        const TStatLog log = TStatLog::FromText(text, "");
        for (const TReportRange range : {RangeAll, RangeThisMonth, RangeLast7Days}) {
            const TReportPeriod period =
                ComputeReportPeriod(range, m_today, log.EarliestBegin(), 0.0, 0.0);
            const TInsights expected = ComputeInsights(log, range, period, m_today);

            TReportPeriod membership = period;
            // While streaming, the earliest begin is not known yet. An infinite past lets in every
            // session that begins before the period's end, which for "All" is the same set.
            if (range == RangeAll)
                membership.Begin = -std::numeric_limits<DateTime>::infinity();
            const std::optional<TReportPeriod> previous = PreviousPeriod(range, period);
            TInsightsSink sink(membership, previous, m_today);
            ASSERT_EQ(StreamLogText(text, "", sink, options), TLoadStatus::Loaded);
            const TInsightsAccumulator merged = sink.Merged();
            // Twelve for all three ranges: this counts the log's sessions, not only those of the
            // period.
            EXPECT_EQ(merged.SessionCount(), 12);
            EXPECT_EQ(merged.EarliestBegin(), log.EarliestBegin());
            // Now the earliest begin is known, so the real period can be computed. Result needs it
            // for the days, which an infinite begin could not give.
            const TReportPeriod resolved =
                ComputeReportPeriod(range, m_today, merged.EarliestBegin(), 0.0, 0.0);
            const TInsights streamed = merged.Result(resolved, previous);

            SCOPED_TRACE(testing::Message() << "range " << range << " reversed " << reversed);
            EXPECT_EQ(streamed.Days.First, expected.Days.First);
            EXPECT_EQ(streamed.Days.Count, expected.Days.Count);
            EXPECT_EQ(streamed.Current, expected.Current);
            EXPECT_EQ(streamed.Previous, expected.Previous);
            EXPECT_EQ(streamed.LongestStreak, expected.LongestStreak);
            EXPECT_EQ(streamed.CurrentStreak, expected.CurrentStreak);
        }
    }
}

// The previous period exists here but its figures are all zero. A change from zero has no
// percentage, so Change must give no value instead of dividing.
TEST(PeriodInsights, EmptyStoreAndEmptyPeriodHaveNoChangesNorStreaks) {
    const TStatLog log = TStatLog::FromText("", "");
    const DateTime today = At(2026, 12, 17);
    const TReportPeriod period =
        ComputeReportPeriod(RangeLast7Days, today, log.EarliestBegin(), 0.0, 0.0);
    const TInsights insights = ComputeInsights(log, RangeLast7Days, period, today);
    EXPECT_EQ(insights.Current, TInsightFigures{});
    // Previous is an optional; comparing it with a plain value also fails when it is empty.
    EXPECT_EQ(insights.Previous, TInsightFigures{});
    for (const TInsightFigureDesc& figure : kInsightFigures)
        EXPECT_FALSE(insights.Change(figure)) << figure.Key;
    EXPECT_EQ(insights.LongestStreak, TStreak{});
    EXPECT_EQ(insights.CurrentStreak, TStreak{});
}

} // namespace
} // namespace qel
