/*
 * Checks goals from their typed form to the streaks they earn. The first half covers parsing and
 * formatting, the unit and chart height of a goal, and which charts it marks. The second half
 * turns small tables of sessions into log text, loads that as a TStatLog and compares the whole
 * TGoalProgress from ComputeGoalProgress with the expected one. The last tests drive
 * TGoalAccumulator directly: sessions are added, the lanes are merged, and only then is the result
 * asked for with the real period and today.
 */
#include "report/Goal.h"

#include "ReportTestSupport.h"
#include "log/StatLog.h"
#include "measures/Measures.h"
#include "report/GoalProgress.h"
#include "report/PeriodDays.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <variant>
#include <vector>

namespace qel {
namespace {

using test::At;
using test::LocalStamp;
using test::SessionLine;

// Streak ends and accumulator queries are whole day numbers, while periods and today are DateTime
// values, so expected days go through DayOf.
std::int64_t Day(int year, unsigned month, unsigned day) {
    return DayOf(EncodeDate(year, month, day));
}

// Parsing -------------------------------------------------------------------------------------

struct ParseCase {
    std::string Name;
    std::string Text;
    // Holds either the goal or the fault. The whole variant is compared, so a text that parses
    // when it should fail is caught just like a wrong fault.
    std::variant<TGoal, TGoalFault> Expected;
};

class GoalParse : public testing::TestWithParam<ParseCase> {};

TEST_P(GoalParse, ReadsTheToolsFormOrNamesTheFault) {
    const ParseCase& c = GetParam();
    EXPECT_EQ(ParseGoal(c.Text), c.Expected) << c.Text;
}

// Amounts of time are stored in seconds: 1h30m is 3600 + 1800 = 5400, and minutes may pass 59, so
// 1h90m is 9000. A leading minus is read and reported as NotPositive, while a leading plus is a
// BadAmount. The TooLarge cases sit just past 64 bits: the count is one above the maximum, and
// 2562047788015216 hours times 3600 no longer fits. One hour less fits with 1807 seconds to spare,
// so adding 60000 minutes overflows only in the sum.
INSTANTIATE_TEST_SUITE_P(
    Cases, GoalParse,
    testing::Values(
        ParseCase{"Hours", "active-time:2h/day", TGoal{MeasureActiveTime, 7200, TGoalSpan::Day}},
        ParseCase{"HoursAndMinutes", "time:1h30m/day", TGoal{MeasureTime, 5400, TGoalSpan::Day}},
        ParseCase{"MinutesAlone", "time:90m/week", TGoal{MeasureTime, 5400, TGoalSpan::Week}},
        ParseCase{"MinutesPastAnHour", "time:1h90m/day", TGoal{MeasureTime, 9000, TGoalSpan::Day}},
        ParseCase{"Count", "characters:20000/week",
                  TGoal{MeasureCharacters, 20000, TGoalSpan::Week}},
        ParseCase{"Sessions", "sessions:3/day", TGoal{MeasureSessions, 3, TGoalSpan::Day}},
        ParseCase{"Commands", "commands:1/day", TGoal{MeasureCommands, 1, TGoalSpan::Day}},
        ParseCase{"NoColon", "time2h/day", TGoalFault::Form},
        ParseCase{"NoSpan", "time:2h", TGoalFault::Form}, ParseCase{"Empty", "", TGoalFault::Form},
        ParseCase{"SlashBeforeColon", "time/day:2h", TGoalFault::Form},
        ParseCase{"UnknownMeasure", "typing:2h/day", TGoalFault::UnknownMeasure},
        ParseCase{"InactiveTime", "inactive-time:1h/day", TGoalFault::NotGoalMeasure},
        ParseCase{"TimeWithoutUnit", "time:120/day", TGoalFault::BadAmount},
        ParseCase{"TimeMinutesFirst", "time:30m1h/day", TGoalFault::BadAmount},
        ParseCase{"TimeSeconds", "time:30s/day", TGoalFault::BadAmount},
        ParseCase{"TimeFraction", "time:1.5h/day", TGoalFault::BadAmount},
        ParseCase{"EmptyAmount", "time:/day", TGoalFault::BadAmount},
        ParseCase{"CountWithUnit", "characters:2h/day", TGoalFault::BadAmount},
        ParseCase{"CountFraction", "characters:2.5/day", TGoalFault::BadAmount},
        ParseCase{"CountPlus", "characters:+5/day", TGoalFault::BadAmount},
        ParseCase{"Zero", "characters:0/day", TGoalFault::NotPositive},
        ParseCase{"ZeroTime", "time:0h0m/day", TGoalFault::NotPositive},
        ParseCase{"Negative", "characters:-5/day", TGoalFault::NotPositive},
        ParseCase{"NegativeTime", "time:-1h/day", TGoalFault::NotPositive},
        ParseCase{"CountTooLarge", "characters:9223372036854775808/day", TGoalFault::TooLarge},
        ParseCase{"HoursTooLarge", "time:2562047788015216h/day", TGoalFault::TooLarge},
        ParseCase{"MinutesTooLarge", "time:153722867280912931m/day", TGoalFault::TooLarge},
        ParseCase{"HoursAndMinutesTooLarge", "time:2562047788015215h60000m/day",
                  TGoalFault::TooLarge},
        ParseCase{"Month", "time:2h/month", TGoalFault::BadSpan},
        ParseCase{"SpanCase", "time:2h/Day", TGoalFault::BadSpan}),
    test::CaseName());

// Only the spelling that FormatGoal itself writes can survive the round trip: 90m and 1h30m are
// both 5400 seconds, so one of them must come back as the other. Texts added here have to be in
// that form.
TEST(Goal, FormatsAsItIsReadAndEveryFaultHasAText) {
    for (const char* text : {"active-time:2h/day", "time:1h30m/week", "time:45m/day",
                             "characters:20000/week", "sessions:1/day"}) {
        const auto goal = ParseGoal(text);
        // ASSERT rather than EXPECT, because std::get on a variant holding a fault would throw.
        ASSERT_TRUE(std::holds_alternative<TGoal>(goal)) << text;
        EXPECT_EQ(FormatGoal(std::get<TGoal>(goal)), text);
    }
    // Walks the enumerators by number, which relies on them being contiguous from zero with
    // BadSpan last. A fault added after BadSpan needs a new upper bound here.
    for (int fault = 0; fault <= static_cast<int>(TGoalFault::BadSpan); ++fault)
        EXPECT_FALSE(GoalFaultText(static_cast<TGoalFault>(fault)).empty()) << fault;
}

TEST(Goal, TheUnitAndTheChartValueComeFromTheMeasureTable) {
    for (const TMeasureDesc& measure : kListedMeasures) {
        // Every other listed measure is expected to be a count, so a new goal measure kept in
        // seconds has to be named here too.
        const bool time = measure.Code == MeasureTime || measure.Code == MeasureActiveTime;
        EXPECT_EQ(GoalUnitOf(measure.Code), time ? TGoalUnit::Seconds : TGoalUnit::Count)
            << measure.CliName;
    }
    // The line stands where a bucket of exactly the amount stands: hours for times.
    EXPECT_DOUBLE_EQ(GoalChartValue({MeasureActiveTime, 7200, TGoalSpan::Day}), 2.0);
    // 5400 seconds / 3600 = 1.5 hours. Without the division the line would be drawn 3600 times too
    // high on an hour axis.
    EXPECT_DOUBLE_EQ(GoalChartValue({MeasureTime, 5400, TGoalSpan::Week}), 1.5);
    // Counts are charted as they are, so the amount passes through unscaled.
    EXPECT_DOUBLE_EQ(GoalChartValue({MeasureCharacters, 20000, TGoalSpan::Week}), 20000.0);
}

// A mark needs both the grouping and the measure to fit. The refusals below change one of the two
// at a time, so a check that forgets either is noticed.
TEST(Goal, MarksTheIncrementChartOfItsSpanAndMeasureAndTheCalendarOfADayGoal) {
    const TGoal day{MeasureActiveTime, 7200, TGoalSpan::Day};
    const TGoal week{MeasureActiveTime, 7200, TGoalSpan::Week};
    EXPECT_TRUE(GoalMarksChart(day, GroupingDayIncrement, MeasureActiveTime));
    EXPECT_TRUE(GoalMarksChart(day, GroupingCalendar, MeasureActiveTime));
    EXPECT_FALSE(GoalMarksChart(day, GroupingWeekIncrement, MeasureActiveTime));
    EXPECT_FALSE(GoalMarksChart(day, GroupingDayIncrement, MeasureTime));
    EXPECT_FALSE(GoalMarksChart(day, GroupingDayOfWeek, MeasureActiveTime));
    EXPECT_TRUE(GoalMarksChart(week, GroupingWeekIncrement, MeasureActiveTime));
    // The calendar is refused here although the day goal above gets it: a week's amount cannot be
    // held against a single day.
    EXPECT_FALSE(GoalMarksChart(week, GroupingCalendar, MeasureActiveTime));
    EXPECT_FALSE(GoalMarksChart(week, GroupingMonthIncrement, MeasureActiveTime));
}

// Progress ------------------------------------------------------------------------------------

struct Session {
    // Local calendar fields rather than a time stamp. The case tables are built before the fixture
    // exists, so the conversion waits until LogOf runs in the test body, with the fixture's time
    // zone in force.
    int Year;
    unsigned Month;
    unsigned DayOfMonth;
    unsigned Hour;
    unsigned Minute;
    // The amount that counts for a time goal. LogOf also derives the end of the session from it.
    long long ActiveSeconds;
    // Defaults to zero so that the cases for time goals can leave it out.
    long long Characters = 0;
};

// One log, goal, period and today with the progress they must give. Spans that are over count
// towards Of whether met or not, but the span still running counts only once it is met. With today
// the 7th, a period from the 1st therefore has 6 days while today is short and 7 as soon as it is
// met.
struct ProgressCase {
    std::string Name;
    std::vector<Session> Sessions;
    TGoal Goal;
    // The end is exclusive: a period ending at midnight on the 8th has the 7th as its last day.
    TReportPeriod Period;
    // Cuts the period off, since days after it are never counted, and anchors the current streak,
    // which must reach today or the span just before it. A run that ended earlier can still be the
    // longest, but the current streak is then empty.
    DateTime Today;
    // The braces in the cases read goal, Met, Of, longest streak, current streak. A streak is its
    // length, its first and its last span. For a week goal both ends are the Mondays on which
    // those weeks begin, not the last day of the run.
    TGoalProgress Expected; // its Goal is the case's
};

// The zone is a member, so it is set before each test body and undone after it. Without it, the
// day a session falls on would depend on the machine running the test.
class GoalProgressCases : public testing::TestWithParam<ProgressCase> {
protected:
    // Central European time: 25 October 2026 has 25 hours.
    test::TimeZoneScope m_zone{"CET-1CEST,M3.5.0,M10.5.0/3"};
};

// Writes the sessions as log text, so the cases pass through the real log reader and not through
// hand-made session objects.
std::string LogOf(const std::vector<Session>& sessions, bool reversed) {
    std::string text;
    for (const Session& s : sessions) {
        const long long begin =
            LocalStamp(s.Year, static_cast<int>(s.Month), static_cast<int>(s.DayOfMonth),
                       static_cast<int>(s.Hour), static_cast<int>(s.Minute));
        // The session lasts a minute longer than its active time. That keeps the two measures
        // apart: the session of 7199 active seconds runs for 7259, so counting elapsed time would
        // wrongly meet a goal of 7200.
        const std::string line =
            SessionLine(begin, begin + s.ActiveSeconds + 60, s.Characters, 1, s.ActiveSeconds);
        // Putting each line in front of the earlier ones reverses the file without touching the
        // table of sessions.
        text = reversed ? line + text : text + line;
    }
    return text;
}

// Each case runs twice, with the log in order and reversed, and must give the same progress. The
// computation may therefore not rely on sessions arriving by date, for instance by extending a
// streak as it reads.
TEST_P(GoalProgressCases, CountsTheDaysOfTheGoalAndItsStreaks) {
    const ProgressCase& c = GetParam();
    TGoalProgress expected = c.Expected;
    // The tables leave the goal empty. It has to be filled in here because the comparison covers
    // the whole struct.
    expected.Goal = c.Goal;
    for (const bool reversed : {false, true}) {
        const TStatLog log = TStatLog::FromText(LogOf(c.Sessions, reversed), "");
        EXPECT_EQ(ComputeGoalProgress(log, c.Goal, c.Period, c.Today), expected)
            << (reversed ? "reversed" : "in order");
    }
}

// Two hours of active time a day, and a week goal of 5 hours.
constexpr TGoal kTwoHoursADay{MeasureActiveTime, 7200, TGoalSpan::Day};
// 18000 seconds is 5 hours, so the week cases with sessions of 9000 seconds need exactly two of
// them in the same week.
constexpr TGoal kFiveHoursAWeek{MeasureActiveTime, 18000, TGoalSpan::Week};

// 1 to 7 December 2026 (Tuesday to Monday), today the 7th.
TReportPeriod December1To8() {
    // Seven days, since the 8th is excluded.
    return {At(2026, 12, 1), At(2026, 12, 8)};
}

// A session belongs whole to the day on which it begins. In WeekAcrossTheMonthEnd the one from
// 23:00 on Sunday 6 December lasts 9060 seconds, until 01:31 on Monday, yet all its 9000 active
// seconds go to the week of 30 November: 9000 + 9000 = 18000, just met. Split at midnight, that
// week would fall short. The week of 7 December has only 9000 by the 10th and is still running, so
// it is left out and the result is 2 of 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, GoalProgressCases,
    testing::Values(
        // Exactly the amount meets it, in two sessions of one day; a second short.
        ProgressCase{
            "DayExactlyAtTheAmount",
            {{2026, 12, 1, 9, 0, 3600}, {2026, 12, 1, 20, 0, 3600}, {2026, 12, 2, 9, 0, 7199}},
            kTwoHoursADay,
            December1To8(),
            At(2026, 12, 7),
            {{}, 1, 6, {1, Day(2026, 12, 1), Day(2026, 12, 1)}, {}}},
        // Today below the amount is not a day of the goal yet; the streak ends yesterday.
        ProgressCase{
            "TodayNotYetMet",
            {{2026, 12, 5, 9, 0, 7200}, {2026, 12, 6, 9, 0, 7200}, {2026, 12, 7, 9, 0, 600}},
            kTwoHoursADay,
            December1To8(),
            At(2026, 12, 7),
            {{},
             2,
             6,
             {2, Day(2026, 12, 5), Day(2026, 12, 6)},
             {2, Day(2026, 12, 5), Day(2026, 12, 6)}}},
        ProgressCase{
            "TodayMet",
            {{2026, 12, 5, 9, 0, 7200}, {2026, 12, 6, 9, 0, 7200}, {2026, 12, 7, 9, 0, 9000}},
            kTwoHoursADay,
            December1To8(),
            At(2026, 12, 7),
            {{},
             3,
             7,
             {3, Day(2026, 12, 5), Day(2026, 12, 7)},
             {3, Day(2026, 12, 5), Day(2026, 12, 7)}}},
        // A missed day before yesterday ends the current streak.
        ProgressCase{"YesterdayMissed",
                     {{2026, 12, 5, 9, 0, 7200}},
                     kTwoHoursADay,
                     December1To8(),
                     At(2026, 12, 7),
                     {{}, 1, 6, {1, Day(2026, 12, 5), Day(2026, 12, 5)}, {}}},
        // Two runs of two days: the later is the longest.
        ProgressCase{"StreaksTiedTheLaterWins",
                     {{2026, 12, 1, 9, 0, 7200},
                      {2026, 12, 2, 9, 0, 7200},
                      {2026, 12, 4, 9, 0, 7200},
                      {2026, 12, 5, 9, 0, 7200}},
                     kTwoHoursADay,
                     December1To8(),
                     At(2026, 12, 7),
                     {{}, 4, 6, {2, Day(2026, 12, 4), Day(2026, 12, 5)}, {}}},
        ProgressCase{"LongerEarlierRunStays",
                     {{2026, 12, 1, 9, 0, 7200},
                      {2026, 12, 2, 9, 0, 7200},
                      {2026, 12, 3, 9, 0, 7200},
                      {2026, 12, 5, 9, 0, 7200},
                      {2026, 12, 6, 9, 0, 7200}},
                     kTwoHoursADay,
                     December1To8(),
                     At(2026, 12, 7),
                     {{},
                      5,
                      6,
                      {3, Day(2026, 12, 1), Day(2026, 12, 3)},
                      {2, Day(2026, 12, 5), Day(2026, 12, 6)}}},
        // No day can reach a day's worth of hours more than the day has.
        ProgressCase{"NoDayCanMeetIt",
                     {{2026, 12, 1, 0, 0, 86000}, {2026, 12, 2, 9, 0, 7200}},
                     TGoal{MeasureActiveTime, 25 * 3600, TGoalSpan::Day},
                     December1To8(),
                     At(2026, 12, 7),
                     {{}, 0, 6, {}, {}}},
        // A specified period that ends after today: its days from tomorrow are not the goal's.
        ProgressCase{
            "PeriodEndsInTheFuture",
            {{2026, 12, 1, 9, 0, 7200}, {2026, 12, 2, 9, 0, 7200}, {2026, 12, 20, 9, 0, 7200}},
            kTwoHoursADay,
            TReportPeriod{At(2026, 12, 1), At(2027, 1, 1)},
            At(2026, 12, 2),
            {{},
             2,
             2,
             {2, Day(2026, 12, 1), Day(2026, 12, 2)},
             {2, Day(2026, 12, 1), Day(2026, 12, 2)}}},
        ProgressCase{"PeriodWhollyInTheFuture",
                     {{2026, 12, 1, 9, 0, 7200}},
                     kTwoHoursADay,
                     TReportPeriod{At(2026, 12, 10), At(2026, 12, 20)},
                     At(2026, 12, 2),
                     {{}, 0, 0, {}, {}}},
        // A past period: its last day is long gone, so no current streak.
        ProgressCase{"PastPeriod",
                     {{2026, 11, 29, 9, 0, 7200}, {2026, 11, 30, 9, 0, 7200}},
                     kTwoHoursADay,
                     TReportPeriod{At(2026, 11, 29), At(2026, 12, 1)},
                     At(2026, 12, 7),
                     {{}, 2, 2, {2, Day(2026, 11, 29), Day(2026, 11, 30)}, {}}},
        // 25 October 2026 has 25 hours; a session in the repeated hour and one late that
        // evening both count on that day, and the 26th begins at midnight after it.
        ProgressCase{"AutumnClockChange",
                     {{2026, 10, 25, 2, 30, 3600},
                      {2026, 10, 25, 23, 30, 3600},
                      {2026, 10, 26, 0, 10, 7200},
                      {2026, 10, 24, 23, 59, 3600}},
                     kTwoHoursADay,
                     TReportPeriod{At(2026, 10, 24), At(2026, 10, 27)},
                     At(2026, 10, 27),
                     {{},
                      2,
                      3,
                      {2, Day(2026, 10, 25), Day(2026, 10, 26)},
                      {2, Day(2026, 10, 25), Day(2026, 10, 26)}}},
        // A count goal: sessions' characters summed per day.
        ProgressCase{"CountGoal",
                     {{2026, 12, 6, 9, 0, 60, 600},
                      {2026, 12, 6, 10, 0, 60, 400},
                      {2026, 12, 7, 9, 0, 60, 999}},
                     TGoal{MeasureCharacters, 1000, TGoalSpan::Day},
                     December1To8(),
                     At(2026, 12, 7),
                     {{},
                      1,
                      6,
                      {1, Day(2026, 12, 6), Day(2026, 12, 6)},
                      {1, Day(2026, 12, 6), Day(2026, 12, 6)}}},
        // Week goal across the end of November: the week of Monday 30 November holds
        // 30 November and 1 to 6 December; the one of 23 November is met by two days.
        ProgressCase{"WeekAcrossTheMonthEnd",
                     {{2026, 11, 23, 9, 0, 9000},
                      {2026, 11, 29, 22, 0, 9000},
                      {2026, 11, 30, 9, 0, 9000},
                      {2026, 12, 6, 23, 0, 9000},
                      {2026, 12, 7, 9, 0, 9000}},
                     kFiveHoursAWeek,
                     TReportPeriod{At(2026, 11, 23), At(2026, 12, 15)},
                     At(2026, 12, 10),
                     {{},
                      2,
                      2,
                      {2, Day(2026, 11, 23), Day(2026, 11, 30)},
                      {2, Day(2026, 11, 23), Day(2026, 11, 30)}}},
        // The year's first week begins on Monday 28 December 2026 and ends on 3 January
        // 2027; this week (from 4 January) is not met yet.
        ProgressCase{
            "WeekAcrossTheYearsEnd",
            {{2026, 12, 28, 9, 0, 9000}, {2027, 1, 3, 9, 0, 9000}, {2027, 1, 4, 9, 0, 3600}},
            kFiveHoursAWeek,
            TReportPeriod{At(2026, 12, 28), At(2027, 1, 20)},
            At(2027, 1, 5),
            {{},
             1,
             1,
             {1, Day(2026, 12, 28), Day(2026, 12, 28)},
             {1, Day(2026, 12, 28), Day(2026, 12, 28)}}},
        // This week met counts at once, and the run reaches it.
        ProgressCase{"ThisWeekMet",
                     {{2026, 12, 28, 9, 0, 18000}, {2027, 1, 4, 9, 0, 18000}},
                     kFiveHoursAWeek,
                     TReportPeriod{At(2026, 12, 28), At(2027, 1, 20)},
                     At(2027, 1, 5),
                     {{},
                      2,
                      2,
                      {2, Day(2026, 12, 28), Day(2027, 1, 4)},
                      {2, Day(2026, 12, 28), Day(2027, 1, 4)}}},
        // A period from Wednesday: the week begun on the Monday before is not the period's,
        // even though its days in the period would meet it.
        ProgressCase{
            "WeekBeginsBeforeThePeriod",
            {{2026, 12, 2, 9, 0, 18000}, {2026, 12, 7, 9, 0, 18000}, {2026, 12, 14, 9, 0, 600}},
            kFiveHoursAWeek,
            TReportPeriod{At(2026, 12, 2), At(2026, 12, 31)},
            At(2026, 12, 15),
            {{},
             1,
             1,
             {1, Day(2026, 12, 7), Day(2026, 12, 7)},
             {1, Day(2026, 12, 7), Day(2026, 12, 7)}}}),
    test::CaseName());

// Covers the use where sessions are counted in separate accumulators before the start of the
// period is known. The merged result must equal the one computed from the finished log.
TEST(GoalAccumulator, StreamedInLanesWithTheBeginLearnedLaterGivesTheStoresResult) {
    test::TimeZoneScope zone("CET-1CEST,M3.5.0,M10.5.0/3");
    std::vector<Session> sessions;
    // One session a day. Days divisible by four get 600 seconds and miss the goal, the others get
    // 7300 and pass it by 100.
    for (unsigned day = 1; day <= 28; ++day)
        sessions.push_back({2026, 2, day, 10, 0, day % 4 == 0 ? 600 : 7300});
    const TStatLog log = TStatLog::FromText(LogOf(sessions, false), "");
    // The begin comes out of the log itself, so a reader that is still streaming cannot know it
    // yet.
    const TReportPeriod period = {log.EarliestBegin(), At(2026, 3, 1)};
    // The 28th has a session and lies within the period, but it comes after today and must stay
    // out of the result.
    const DateTime today = At(2026, 2, 27);

    // Two lanes of every other session each, counted while the period's begin is unknown.
    const TReportPeriod open = {-std::numeric_limits<DateTime>::infinity(), period.End};
    // Minus infinity lets every day through at the lower end, and Result applies the real begin
    // later. The end is known from the start and is the same for both lanes.
    TGoalAccumulator even(kTwoHoursADay, open);
    TGoalAccumulator odd(kTwoHoursADay, open);
    const auto& all = log.Sessions();
    // Neighbouring days land in different lanes: 1, 3 and 5 February in one, 2, 4 and 6 in the
    // other. Neither lane alone contains two days in a row, so streaks can only be right if they
    // are worked out after the merge.
    for (std::size_t i = 0; i < all.size(); ++i)
        (i % 2 == 0 ? even : odd).Add(all[i]);
    // Must come before anything is read from the accumulator. From here on it answers for both
    // lanes.
    even.Merge(odd);

    const TGoalProgress streamed = even.Result(period, today);
    EXPECT_EQ(streamed, ComputeGoalProgress(log, kTwoHoursADay, period, today));
    // 27 days up to today, every fourth missed: six misses; the last run is 25 to 27 Feb.
    EXPECT_EQ(streamed.Met, 21);
    // The 1st to the 27th. Today counts because its 7300 seconds already meet the goal.
    EXPECT_EQ(streamed.Of, 27);
    // The runs before it, such as 1 to 3 February, are also three days long, so this again needs
    // the later of equal streaks to win.
    EXPECT_EQ(streamed.LongestStreak, (TGoalStreak{3, Day(2026, 2, 25), Day(2026, 2, 27)}));
    EXPECT_EQ(streamed.CurrentStreak, streamed.LongestStreak);
    EXPECT_TRUE(even.Met(Day(2026, 2, 1)));
    EXPECT_FALSE(even.Met(Day(2026, 2, 4)));
    // A day that misses the goal keeps its total, here one that came in through the other lane.
    EXPECT_EQ(even.Total(Day(2026, 2, 4)), 600);
    // A day without sessions reads as zero and is not an error.
    EXPECT_EQ(even.Total(Day(2026, 3, 4)), 0);
}

// 3 January 2027 is a Sunday, the last day of a week begun six days earlier in the old year. A
// Monday is its own start, and 24 December 1899 is a Sunday too, so the rule is also held to an
// early date. A day is always its own span.
TEST(GoalAccumulator, WeeksStartOnMonday) {
    EXPECT_EQ(GoalSpanStart(TGoalSpan::Week, Day(2027, 1, 3)), Day(2026, 12, 28));
    EXPECT_EQ(GoalSpanStart(TGoalSpan::Week, Day(2026, 12, 28)), Day(2026, 12, 28));
    EXPECT_EQ(GoalSpanStart(TGoalSpan::Week, Day(1899, 12, 24)), Day(1899, 12, 18));
    EXPECT_EQ(GoalSpanStart(TGoalSpan::Day, Day(2027, 1, 3)), Day(2027, 1, 3));
}

} // namespace
} // namespace qel
