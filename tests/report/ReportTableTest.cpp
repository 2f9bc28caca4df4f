/*
 * Checks the report table cell by cell: a header, the period's sessions in store order, then the
 * summary rows. With n sessions, row 0 is the header, rows 1 to n the sessions, n + 2 to n + 4 the
 * total, average and maximum, and n + 6 the session count, n + 8 rows in all. Other tests hold the
 * table's summary against SummarizePeriod, which makes no table, and its rows against the store's
 * own records. The last one changes the log step by step and expects CarryOn to leave the same
 * grid as a new table.
 */
#include "report/ReportTable.h"

#include "ReportTestSupport.h"
#include "log/StatLog.h"
#include "tests/log/TempFile.h"
#include "tools/LogGenerator.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qel {
namespace {

using test::At;
using test::LocalStamp;
using test::SessionLine;
using TGrid = std::vector<std::vector<std::string>>;

class ReportTableTest : public testing::Test {
protected:
    // Sessions are written as UTC stamps so that their cells read the same on every machine.
    test::TimeZoneScope m_zone{"UTC0"};
    // Fixed formats let dates and times be compared as text: 5.1.2000 and 9:00:00, with no leading
    // zeros.
    test::TFixedLocale m_locale;

    // Wide enough for every session in the tests that use it, from stamp 100 in January 1970 on.
    static TReportPeriod Everything() { return {At(1970, 1, 1), At(2100, 1, 1)}; }

    // Reads every cell through Cell, row by row, so that a whole table can be compared at once and
    // a failure prints both grids.
    TGrid Grid(const TReportTable& table) const {
        TGrid grid;
        for (std::int64_t row = 0; row < table.RowCount(); ++row) {
            std::vector<std::string> cells;
            for (int column = 0; column < kReportColumnCount; ++column)
                cells.push_back(table.Cell(column, row, m_locale));
            grid.push_back(cells);
        }
        return grid;
    }
};

const std::vector<std::string> kHeader = {"Date",        "Begin",      "End",     "Session Time",
                                          "Active Time", "Characters", "Commands"};
// The summary block sets its groups apart with rows of seven empty cells.
const std::vector<std::string> kBlank(7, "");

TEST_F(ReportTableTest, EmptyPeriodGivesHeaderAndFixedSummaryTexts) {
    const long long t = LocalStamp(2000, 1, 5, 10);
    const TStatLog log = TStatLog::FromText(SessionLine(t, t + 60, 5, 6, 7), "");
    // Begin and end are the same midnight, so the session at 10:00 on that day is outside. With no
    // sessions the averages must come out as zero, not divide by the count.
    const TReportTable table(log, {At(2000, 1, 5), At(2000, 1, 5)});
    const TGrid expected = {
        kHeader,
        kBlank,
        {"Total:", "", "", "00:00:00", "00:00:00", "0", "0"},
        {"Average:", "", "", "00:00:00", "00:00:00", "0", "0"},
        {"Max:", "", "", "00:00:00", "00:00:00", "0", "0"},
        kBlank,
        {"Sessions:", "0", "", "", "", "", ""},
        kBlank,
    };
    // The header and the seven summary rows, which are there even without sessions.
    EXPECT_EQ(table.RowCount(), 8);
    EXPECT_EQ(Grid(table), expected);
}

TEST_F(ReportTableTest, ListsThePeriodsSessionsInStoreOrderThenTheSummary) {
    // File order, not time order; the third session runs past midnight; the last is outside.
    const long long a = LocalStamp(2000, 1, 5, 9, 0, 0);
    const long long b = LocalStamp(2000, 1, 4, 8, 30, 0);
    // Ends 5 seconds later, at 0:00:00 on the 6th. The row still shows the 5th, the date of its
    // begin.
    const long long c = LocalStamp(2000, 1, 5, 23, 59, 55);
    const long long outside = LocalStamp(2000, 1, 7, 12);
    const std::string text = SessionLine(a, a + 10, 7, 1, 8) + SessionLine(b, b + 20, 8, 50, 20) +
                             SessionLine(c, c + 5, 100, 2, 5) +
                             SessionLine(outside, outside + 99, 1, 1, 1);
    const TStatLog log = TStatLog::FromText(text, "");
    // The end on 6 January leaves out the session of the 7th, so its 99 seconds must not show in
    // the total: 10 + 20 + 5 = 35.
    const TReportTable table(log, {At(2000, 1, 4), At(2000, 1, 6)});
    const TGrid expected = {
        kHeader,
        {"5.1.2000", "9:00:00", "9:00:10", "00:00:10", "00:00:08", "7", "1"},
        {"4.1.2000", "8:30:00", "8:30:20", "00:00:20", "00:00:20", "8", "50"},
        {"5.1.2000", "23:59:55", "0:00:00", "00:00:05", "00:00:05", "100", "2"},
        kBlank,
        {"Total:", "", "", "00:00:35", "00:00:33", "115", "53"},
        // 35 / 3 and 33 / 3 truncate; 115 / 3 is 38, 53 / 3 is 17.
        {"Average:", "", "", "00:00:11", "00:00:11", "38", "17"},
        // Each maximum over its own column: characters and commands from different sessions.
        {"Max:", "", "", "00:00:20", "00:00:20", "100", "50"},
        kBlank,
        {"Sessions:", "3", "", "", "", "", ""},
        kBlank,
    };
    EXPECT_EQ(table.RowCount(), 3 + 8);
    EXPECT_EQ(Grid(table), expected);
    // A row or column just past the last one gives an empty text.
    EXPECT_EQ(table.Cell(0, table.RowCount(), m_locale), "");
    EXPECT_EQ(table.Cell(kReportColumnCount, 1, m_locale), "");
}

struct TSummaryCase {
    std::string Name;
    // One session per line; the test checks that all of them were listed before it works out the
    // summary's rows.
    std::vector<std::string> Lines;
    std::vector<std::string> Total; // columns 3 to 6
    std::vector<std::string> Average;
    std::vector<std::string> Max;
};

// The parameter comes through WithParamInterface because ReportTableTest already derives from
// testing::Test; TestWithParam would bring in that base a second time.
class ReportSummaryRows : public ReportTableTest,
                          public testing::WithParamInterface<TSummaryCase> {};

TEST_P(ReportSummaryRows, RenderTotalsAveragesAndMaxima) {
    const TSummaryCase& c = GetParam();
    std::string text;
    for (const std::string& line : c.Lines)
        text += line;
    const TStatLog log = TStatLog::FromText(text, "");
    const TReportTable table(log, Everything());
    const std::int64_t n = table.SessionCount();
    // The rows read below are counted from n, so a wrong count must end the test here.
    ASSERT_EQ(n, static_cast<std::int64_t>(c.Lines.size()));
    // The figures of one summary row, from column 3 on; the columns before it hold the label and,
    // in the last group, the count.
    const auto figures = [&](std::int64_t row) {
        std::vector<std::string> cells;
        for (int column = 3; column < kReportColumnCount; ++column)
            cells.push_back(table.Cell(column, row, m_locale));
        return cells;
    };
    // The sessions end at row n and a blank row follows, so the total stands at n + 2. For two
    // sessions that is row 4, with the average in row 5 and the maximum in row 6.
    EXPECT_EQ(figures(n + 2), c.Total);
    EXPECT_EQ(figures(n + 3), c.Average);
    EXPECT_EQ(figures(n + 4), c.Max);
    EXPECT_EQ(table.Cell(1, n + 6, m_locale), std::to_string(n));

    // The summary-only pass gives the same figures as the table.
    const TReportSummary direct = SummarizePeriod(log, Everything());
    const TReportSummary& listed = table.Summary();
    EXPECT_EQ(direct.Count(), listed.Count());
    EXPECT_EQ(direct.Totals[MeasureSlot(MeasureTime)], listed.Totals[MeasureSlot(MeasureTime)]);
    EXPECT_EQ(direct.Totals[MeasureSlot(MeasureCharacters)],
              listed.Totals[MeasureSlot(MeasureCharacters)]);
    EXPECT_EQ(direct.Maxima[MeasureSlot(MeasureActiveTime)],
              listed.Maxima[MeasureSlot(MeasureActiveTime)]);
}

const long long kT = 946'728'000; // 2000-01-01 12:00:00 UTC

// Durations go on past a day: 25 and 75 hours add up to 100:00:00. A maximum starts from zero, so
// a column with only negative amounts shows 0, as with -7 and -8. The three largest sessions last
// 1,000,000,000 seconds each; their 3,000,000,000 seconds are 833333:20:00, and three times
// 2,147,483,647 commands are 6,442,450,941.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReportSummaryRows,
    testing::Values(
        TSummaryCase{"HourMinuteSecond",
                     {SessionLine(kT, kT + 3661, 1, 1, 3661)},
                     {"01:01:01", "01:01:01", "1", "1"},
                     {"01:01:01", "01:01:01", "1", "1"},
                     {"01:01:01", "01:01:01", "1", "1"}},
        TSummaryCase{"HoursNotWrappedAtADay",
                     {SessionLine(kT, kT + 25 * 3600), SessionLine(kT, kT + 75 * 3600)},
                     {"100:00:00", "00:00:00", "0", "0"},
                     {"50:00:00", "00:00:00", "0", "0"},
                     {"75:00:00", "00:00:00", "0", "0"}},
        TSummaryCase{"AverageCharactersTruncate",
                     {SessionLine(kT, kT, 7), SessionLine(kT, kT, 8)},
                     {"00:00:00", "00:00:00", "15", "0"},
                     {"00:00:00", "00:00:00", "7", "0"},
                     {"00:00:00", "00:00:00", "8", "0"}},
        // Counts are signed: -1 is -1, not 4294967295, and it subtracts from the total.
        TSummaryCase{"NegativeCountsStaySigned",
                     {SessionLine(kT, kT, -1, -5), SessionLine(kT, kT, 3, 2)},
                     {"00:00:00", "00:00:00", "2", "-3"},
                     {"00:00:00", "00:00:00", "1", "-1"},
                     {"00:00:00", "00:00:00", "3", "2"}},
        // Averages truncate toward zero, also below zero: -15 / 2 is -7, not -8.
        TSummaryCase{"NegativeAveragesTruncateTowardZero",
                     {SessionLine(kT, kT, -7, 0, -1), SessionLine(kT, kT, -8, 0, -2)},
                     {"00:00:00", "-00:00:03", "-15", "0"},
                     {"00:00:00", "-00:00:01", "-7", "0"},
                     {"00:00:00", "00:00:00", "0", "0"}},
        // Totals past 32 bits neither wrap nor saturate.
        TSummaryCase{"TotalsBeyond32Bits",
                     {SessionLine(100, 1'000'000'100, 2'000'000'000, 2'147'483'647, 2'000'000'000),
                      SessionLine(100, 1'000'000'100, 2'000'000'000, 2'147'483'647, 2'000'000'000),
                      SessionLine(100, 1'000'000'100, 2'000'000'000, 2'147'483'647, 2'000'000'000)},
                     {"833333:20:00", "1666666:40:00", "6000000000", "6442450941"},
                     {"277777:46:40", "555555:33:20", "2000000000", "2147483647"},
                     {"277777:46:40", "555555:33:20", "2000000000", "2147483647"}}),
    [](const testing::TestParamInfo<TSummaryCase>& param) { return param.param.Name; });

TEST_F(ReportTableTest, NegativeSessionFiguresShowWithASign) {
    const TStatLog log = TStatLog::FromText(SessionLine(kT, kT + 1, -1, -2147483647, -3661), "");
    const TReportTable table(log, Everything());
    // -3661 seconds are an hour, a minute and a second; the sign stands once, in front of the
    // whole.
    EXPECT_EQ(table.Cell(4, 1, m_locale), "-01:01:01");
    EXPECT_EQ(table.Cell(5, 1, m_locale), "-1");
    EXPECT_EQ(table.Cell(6, 1, m_locale), "-2147483647");
}

TEST_F(ReportTableTest, SummaryOnlyPassAgreesWithTheTableOnAGeneratedLog) {
    TGenLogOptions options;
    options.Lines = 20'000;
    options.Seed = 7;
    options.Comments = 0.05;
    options.Invalid = 0.05;
    // An empty text means that the options were accepted.
    ASSERT_EQ(CompleteGenLogOptions(options), "");
    const TStatLog log = TStatLog::FromText(GenerateLogText(options), "");
    // From the first session on, a single month, and a period whose end lies before its begin and
    // so holds nothing.
    const std::vector<TReportPeriod> periods = {{log.EarliestBegin(), At(2100, 1, 1)},
                                                {At(2015, 3, 1), At(2015, 4, 1)},
                                                {At(2015, 2, 1), At(2015, 1, 1)}};
    for (const TReportPeriod& period : periods) {
        const TReportTable table(log, period);
        const TReportSummary direct = SummarizePeriod(log, period);
        const TReportSummary& listed = table.Summary();
        // A plain count with Contains serves as the reference, independent of how the table
        // collects its rows.
        EXPECT_EQ(listed.Count(), std::count_if(log.Sessions().begin(), log.Sessions().end(),
                                                [&period](const TStatSessionDesc& session) {
                                                    return period.Contains(session.Begin);
                                                }));
        EXPECT_EQ(direct.Count(), listed.Count());
        EXPECT_EQ(direct.Totals, listed.Totals);
        EXPECT_EQ(direct.Maxima[MeasureSlot(MeasureTime)], listed.Maxima[MeasureSlot(MeasureTime)]);
        EXPECT_EQ(direct.Maxima[MeasureSlot(MeasureCommands)],
                  listed.Maxima[MeasureSlot(MeasureCommands)]);
        // The rows are exactly the period's sessions, in store order.
        std::int64_t row = 0;
        for (const TStatSessionDesc& session : log.Sessions()) {
            if (!period.Contains(session.Begin))
                continue;
            // Checked before Session is called, so that a table with too few rows fails here and
            // is not read past its end.
            ASSERT_LT(row, table.SessionCount());
            // Compares addresses, not contents: the table must refer to the store's own record,
            // and two equal sessions cannot be mistaken for each other.
            ASSERT_EQ(&table.Session(row), &session) << row;
            ++row;
        }
        // The table has no rows left over after the last matching session.
        EXPECT_EQ(row, table.SessionCount());
    }
}

// Sessions in and out of the period in every pattern: each row still shows its session, across
// the borders of the runs of consecutive records the table keeps.
TEST_F(ReportTableTest, RowsFollowTheStoreWhereSessionsInAndOutAlternate) {
    std::string text;
    std::uint32_t pattern = 0x9E3779B9U;
    for (int i = 0; i < 5000; ++i) {
        // Unsigned arithmetic wraps by definition, so the sequence is the same on every machine.
        // Its top four bits give 0 to 15, and the six values below 6 put a session in 2015, the
        // others in 2016; the two years alternate in runs of varying length.
        pattern = pattern * 1664525U + 1013904223U;
        const long long begin =
            (pattern >> 28) < 6 ? LocalStamp(2015, 3, 10, 12) + i : LocalStamp(2016, 3, 10, 12) + i;
        // The last field is the line's number, which makes the records differ from one another.
        text += std::to_string(begin) + "," + std::to_string(begin + 60) + ",1,2," +
                std::to_string(i) + "\n";
    }
    const TStatLog log = TStatLog::FromText(text, "");
    const TReportTable table(log, {At(2015, 1, 1), At(2016, 1, 1)});
    std::int64_t row = 0;
    for (const TStatSessionDesc& session : log.Sessions()) {
        // Begins lie in March 2015 or March 2016 only, so a test against the period's end is
        // enough to tell them apart.
        if (session.Begin >= At(2016, 1, 1))
            continue;
        ASSERT_LT(row, table.SessionCount());
        ASSERT_EQ(&table.Session(row), &session) << row;
        ++row;
    }
    EXPECT_EQ(row, table.SessionCount());
    // Guards the test itself: with nearly all sessions on one side there would be few borders
    // between runs to cross. Six values in sixteen lead to expect about 1875 of 5000.
    EXPECT_GT(row, 1000);
    EXPECT_LT(row, 4000);
}

// A table carried on through appends, a completed last line and command lines gives the grid
// a table made anew gives, and knows its session rows before it changes.
TEST_F(ReportTableTest, CarriedOnEqualsMadeAnew) {
    const test::TempFolder folder;
    // The file stops in the middle of a line; "9466" is completed by a later step.
    const std::string path = folder.Write("stats.log", "946684800,946688400,1,1,1\n9466");
    // The command line's session begins on 2 January 2000, inside the period, so it has a row of
    // its own from the start.
    TStatLog log(path, "946771200,946774800,9,9,9");
    const TReportPeriod period{At(2000, 1, 1), At(2000, 1, 3)};
    TReportTable table(log, period);
    // One change to the log, then one CarryOn. File, store and table live on between the calls, so
    // each step builds on the ones before. A failed ASSERT leaves only the step it is in.
    const auto step = [&](const std::string& appended, const std::string& commandLine) {
        SCOPED_TRACE(appended + " / " + commandLine);
        // The unnamed stream is closed at the end of this statement, so the bytes are in the file
        // before Update reads it. Binary mode keeps the line breaks as written.
        std::ofstream(path, std::ios::binary | std::ios::app) << appended;
        // A reload would replace the store instead of extending it, and the step would no longer
        // test carrying on.
        ASSERT_NE(log.Update(path), TUpdateResult::Reloaded);
        // An empty text means that the step keeps the command line as it is.
        if (!commandLine.empty()) {
            ASSERT_TRUE(log.SetCommandLine(commandLine));
        }
        // Must be asked after the store has changed but before CarryOn: it foretells the count
        // that the table is about to have.
        const std::int64_t expected = table.SessionCountAfterCarryOn();
        table.CarryOn();
        EXPECT_EQ(table.SessionCount(), expected);
        EXPECT_EQ(Grid(table), Grid(TReportTable(log, period)));
    };
    // With nothing new, carrying on must leave the table as it was.
    step("", "");
    // "9466" and "92000" join to the begin 946692000.
    step("92000,946695600,2,2,2\n", "");                            // the last line completed
    // The second line has three fields instead of five and gives no session.
    step("946699200,946702800,3,3,3\n946800000,1,1\n", "");         // and a skipped line
    step("", "946706400,946710000,4,4,4");                          // another command line
    step("946706400,946710000,5,5,5\n", "");                        // the log holds its begin
    step("", "x");                                                  // no command-line session
    // The last line has no line break, and the command line changes in the same step, so both ways
    // of changing the end of the store meet in one CarryOn.
    step("946713600,946717200,6,6,6", "946771200,946774800,7,7,7"); // an unfinished last line
}

} // namespace
} // namespace qel
