// The report streamed while the log is read gives, byte for byte, what the window's store and
// table of the whole log give: every format, table, summary and chart, every range, in several
// time zones, on logs with comments, invalid, long and CRLF lines, read by one thread or by two
// in small blocks, and from standard input, where the rows wait in memory for the head.
#include "cli/StreamReport.h"

#include "charts/ChartAggregation.h"
#include "charts/ChartTitle.h"
#include "charts/FilledChart.h"
#include "charts/Groupings.h"
#include "cli/CalendarOutput.h"
#include "cli/ChartPoints.h"
#include "cli/OptionsPeriod.h"
#include "cli/ReportOptions.h"
#include "cli/RunReport.h"
#include "cli/TableLayout.h"
#include "cli/ToolMessages.h"
#include "log/LogTexts.h"
#include "log/StatLog.h"
#include "measures/Measures.h"
#include "platform/QtLocaleFormat.h"
#include "report/ReportTable.h"
#include "tests/log/TempFile.h"
#include "tests/support/TimeZoneScope.h"
#include "tools/LogGenerator.h"

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <unistd.h>
#include <vector>

namespace qel {
namespace {

using test::TempFolder;
using test::TimeZoneScope;

// What a run gives: its exit status, standard output and standard error.
struct TRun {
    int Status = 0;
    std::string Out;
    std::string Err;
};

bool operator==(const TRun& a, const TRun& b) {
    return a.Status == b.Status && a.Out == b.Out && a.Err == b.Err;
}

// A stream that collects what is written to it.
class TMemoryFile {
public:
    TMemoryFile() : m_file(::open_memstream(&m_data, &m_size)) {}
    ~TMemoryFile() {
        std::fclose(m_file);
        std::free(m_data);
    }
    TMemoryFile(const TMemoryFile&) = delete;
    TMemoryFile& operator=(const TMemoryFile&) = delete;

    std::FILE* Get() const { return m_file; }
    std::string Text() {
        std::fflush(m_file);
        return {m_data, m_size};
    }

private:
    char* m_data = nullptr;
    std::size_t m_size = 0;
    std::FILE* m_file;
};

template <typename Report>
TRun Run(Report&& report) {
    TMemoryFile out;
    TMemoryFile err;
    TRun run;
    {
        TOutput output(out.Get());
        run.Status = ExitStatus(report(output, err.Get()));
    }
    run.Out = out.Text();
    run.Err = err.Text();
    return run;
}

TReportOptions Parse(const std::vector<std::string>& args) {
    const std::vector<std::string_view> views(args.begin(), args.end());
    TParsedOptions parsed = ParseReportOptions(views);
    EXPECT_EQ(parsed.Error, "") << testing::PrintToString(args);
    return parsed.Options;
}

// The report from a store of the whole log and the window's table of it, laid out as the tool
// lays out its table: what the streamed report must give.
TExitCode StoredReport(const TReportOptions& options, const std::string& path, TOutput& out,
                       std::FILE* err) {
    const TStatLog log(path, options.SessionLine);
    if (log.Status() != TLoadStatus::Loaded || log.Count() == 0) {
        TToolMessages(err, nullptr).SayAboutLog(path, kEmptyLog);
        return TExitCode::Failure;
    }
    const TReportPeriod period =
        OptionsPeriod(options, options.Today.value_or(Date()), log.EarliestBegin());
    const TQtLocaleFormat locale;
    if (options.Chart) {
        const TGroupingDesc* const grouping = FindGrouping(*options.Chart);
        EXPECT_NE(grouping, nullptr);
        if (grouping == nullptr)
            return TExitCode::Failure;
        const TChartPlan plan =
            PlanChart({GraphColumn, options.Measure, grouping->Code, true, true, options.Trend});
        const std::optional<TFilledChart> filled =
            FillChart(plan, period.Begin, period.End, options.Today.value_or(Date()), locale,
                      [&](std::span<const TSeriesFill> series) {
                          for (const TSeriesFill& fill : series)
                              FillChartSeries(log, *fill.Series, period.Begin, period.End,
                                              grouping->Code, fill.Measure, locale);
                      });
        if (!filled)
            return TExitCode::Failure;
        const TPointSeries& points = filled->Series[kGridSlot];
        if (grouping->Calendar) {
            WriteChartCalendar(out, ChartTitle(options.Measure, grouping->Code), points.Points(),
                               options.Format, locale, StandardOutputTerminal());
            return TExitCode::Success;
        }
        WriteChartPoints(out, ChartTitle(options.Measure, grouping->Code), points, *grouping,
                         options.Format, locale.NumberSymbols(), StandardOutputTerminal(),
                         options.Trend ? &filled->Trend : nullptr);
        return TExitCode::Success;
    }
    const TTableLayout layout(options.Format, !options.SummaryOnly, nullptr, options.LabelColumns);
    TColumnWidths widths{};
    if (options.SummaryOnly) {
        const TReportSummary summary = SummarizePeriod(log, period);
        layout.WidenToFixedRows(widths, summary);
        layout.AppendHead(out.Buffer(), period, widths);
        layout.AppendTail(out.Buffer(), summary, false, widths);
        return TExitCode::Success;
    }
    const TReportTable table(log, period);
    TSessionRowRenderer render(locale);
    TReportRowTexts texts;
    TLabelTexts labels;
    const TLabelTexts* const labelCells = layout.ShowsLabelColumns() ? &labels : nullptr;
    for (std::int64_t i = 0; i < table.SessionCount(); ++i) {
        render(table.Session(i), texts);
        layout.LabelTexts(table.Session(i), log.Labels(), labels);
        WidenColumns(widths, texts, labelCells);
    }
    layout.WidenToFixedRows(widths, table.Summary());
    layout.AppendHead(out.Buffer(), period, widths);
    std::string row;
    for (std::int64_t i = 0; i < table.SessionCount(); ++i) {
        row.clear();
        render(table.Session(i), texts);
        layout.LabelTexts(table.Session(i), log.Labels(), labels);
        layout.AppendSession(row, table.Session(i), texts, labels, log.Labels(), widths);
        out << (i == 0 ? layout.FirstRow(row) : std::string_view(row));
    }
    layout.AppendTail(out.Buffer(), table.Summary(), table.SessionCount() > 0, widths);
    return TExitCode::Success;
}

// Standard input taken from a file for the time of one report.
class TStandardInputFrom {
public:
    explicit TStandardInputFrom(const std::string& path)
        : m_saved(::dup(STDIN_FILENO)), m_file(::open(path.c_str(), O_RDONLY)) {
        EXPECT_GE(m_file, 0) << path;
        if (m_file >= 0)
            ::dup2(m_file, STDIN_FILENO);
    }
    ~TStandardInputFrom() {
        ::dup2(m_saved, STDIN_FILENO);
        ::close(m_saved);
        if (m_file >= 0)
            ::close(m_file);
    }
    TStandardInputFrom(const TStandardInputFrom&) = delete;
    TStandardInputFrom& operator=(const TStandardInputFrom&) = delete;

private:
    int m_saved;
    int m_file;
};

// Two lanes from the first byte on, in blocks of this size: many borders in a small log.
const TStreamOptions kSmallBlocks{1, 2048};
const TStreamOptions kOneLane{std::numeric_limits<std::uint64_t>::max()};

void ExpectSameReport(const std::string& path, const std::vector<std::string>& args) {
    const TReportOptions options = Parse(args);
    const TRun stored =
        Run([&](TOutput& out, std::FILE* err) { return StoredReport(options, path, out, err); });
    for (const TStreamOptions& streamOptions : {kOneLane, kSmallBlocks}) {
        const TRun streamed = Run([&](TOutput& out, std::FILE* err) {
            return StreamReport(options, path, out, err, streamOptions);
        });
        EXPECT_TRUE(streamed == stored)
            << testing::PrintToString(args) << " in blocks of " << streamOptions.BlockBytes
            << "\nstored (" << stored.Status << "):\n"
            << stored.Out.substr(0, 2000) << stored.Err << "\nstreamed (" << streamed.Status
            << "):\n"
            << streamed.Out.substr(0, 2000) << streamed.Err;
    }
    // Read once, from standard input: the same bytes, the message naming standard input. (A
    // missing log has no standard input to stand for it.)
    if (!std::filesystem::exists(path))
        return;
    const TRun piped = [&] {
        const TStandardInputFrom input(path);
        return Run([&](TOutput& out, std::FILE* err) {
            return StreamReport(options, std::string(kStandardInput), out, err, kSmallBlocks);
        });
    }();
    EXPECT_EQ(piped.Status, stored.Status) << testing::PrintToString(args);
    EXPECT_TRUE(piped.Out == stored.Out) << testing::PrintToString(args) << "\nstored:\n"
                                         << stored.Out.substr(0, 2000) << "\nfrom input:\n"
                                         << piped.Out.substr(0, 2000);
    std::string storedErr = stored.Err;
    if (const std::size_t at = storedErr.find(path); at != std::string::npos)
        storedErr.replace(at, path.size(), "standard input");
    EXPECT_EQ(piped.Err, storedErr) << testing::PrintToString(args);
}

// A generated log of sessions in time order, with comments, invalid lines (some of 1,100 to
// 4,000 characters), labels in one of its forms, then lines the generator does not write: a session
// earlier than all others late in the file, sessions after "today", a NUL, a line of exactly the
// longest length.
std::string MixedLog(bool crlf) {
    TGenLogOptions options;
    options.Lines = 4000;
    options.Seed = crlf ? 11 : 12;
    options.StartStamp = 946'684'800; // 2000-01-01
    options.Days = 800;
    options.Crlf = crlf;
    options.Comments = 0.05;
    options.Invalid = 0.05;
    // One of the two carries labels: each lane reads them into a table of its own.
    options.Labels = crlf;
    EXPECT_EQ(CompleteGenLogOptions(options), "");
    std::string text = GenerateLogText(options);
    const std::string eol = crlf ? "\r\n" : "\n";
    text += "  ; a comment after the sessions" + eol;
    text += "915148800,915152400,-5,7,100" + eol;     // 1999-01-01, the earliest
    text += "1262304000,1262390400,10,1,86400" + eol; // 2010-01-01, after "today"
    text += std::string("946684800,94669\0"
                        "0000,1,1,1",
                        26) +
            eol;                                                     // cut by its NUL
    text += "946771200,946774800,3," + std::string(1000, '4') + eol; // count too large
    text += "0000000946857600,946861200,+2,3,4" + eol;               // a sign: the token rules
    text += "946944000,946947600,1,2,3";                             // no final line feed
    return text;
}

class StreamReportTest : public testing::TestWithParam<const char*> {
protected:
    TimeZoneScope m_zone{GetParam()};
    TempFolder m_folder;
};

// Today lies inside the log's span, so that every range holds sessions.
const std::vector<std::string> kToday = {"--today", "2001-02-14"};

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

const std::vector<std::vector<std::string>> kRanges = {
    {},
    {"--range", "specified"},
    {"--range", "specified", "--begin", "2000-03-01", "--end", "2000-09-15"},
    {"--range", "specified", "--end", "1998-06-01"}, // before the earliest: begin after end
    {"--range", "specified", "--end", "1999-01-01"}, // on the earliest's day: begin equals end
    {"--range", "specified", "--begin", "2000-05-05"},
    {"--range", "this-month"},
    {"--range", "this-week"},
    {"--range", "this-year"},
    {"--range", "last-30-days"},
    {"--range", "last-14-days"},
    {"--range", "last-7-days"},
};

TEST_P(StreamReportTest, TablesAndSummariesEqualTheStoredOnes) {
    for (const bool crlf : {false, true}) {
        const std::string path = m_folder.Write("stats.log", MixedLog(crlf));
        for (const auto& range : kRanges) {
            for (const char* format : {"text", "csv", "json"}) {
                const std::vector<std::string> args =
                    With(With(With({"--log", path}, kToday), range), {"--format", format});
                ExpectSameReport(path, args);
                ExpectSameReport(path, With(args, {"--summary"}));
                ExpectSameReport(path, With(args, {"--label-columns"}));
                ExpectSameReport(path, With(args, {"--session", "915062400,915066000,1,2,3"}));
                // A session line whose begin the log holds is not counted again.
                ExpectSameReport(path, With(args, {"--session", "915148800,915152400,1,1,1"}));
            }
        }
    }
}

TEST_P(StreamReportTest, ChartPointsEqualTheStoredOnes) {
    const std::string path = m_folder.Write("stats.log", MixedLog(false));
    std::vector<std::string> groupings;
    for (const TGroupingDesc& grouping : kGroupings)
        groupings.emplace_back(grouping.CliName);
    std::vector<std::string> measures;
    for (const TMeasureDesc& measure : kMeasures)
        measures.emplace_back(measure.CliName);
    for (const std::string& grouping : groupings) {
        for (const auto& range : kRanges) {
            for (const char* format : {"text", "csv", "json"}) {
                ExpectSameReport(path, With(With(With({"--log", path}, kToday), range),
                                            {"--chart", grouping, "--format", format}));
            }
        }
        for (const std::string& measure : measures) {
            if (!GroupingTakes(FindGroupingByCliName(grouping)->Code,
                               FindMeasureByCliName(measure)->Code))
                continue; // a usage error: the grids show no inactive time
            ExpectSameReport(path, With(With({"--log", path}, kToday),
                                        {"--chart", grouping, "--measure", measure}));
        }
    }
}

TEST_P(StreamReportTest, LogsWithoutSessionsFailAlike) {
    const std::string comments = m_folder.Write("comments.log", "; nothing\n\n  \t\nnot a line\n");
    const std::string session = "--session=946684800,946688400,1,2,3";
    for (const char* format : {"text", "csv", "json"}) {
        for (const std::string& path : {comments, m_folder.Path().string() + "/missing.log"}) {
            ExpectSameReport(path, With({"--log", path, "--format", format}, kToday));
            ExpectSameReport(path, With({"--log", path, "--format", format, session}, kToday));
            ExpectSameReport(path, With({"--log", path, "--format", format, "--summary"}, kToday));
            ExpectSameReport(path,
                             With({"--log", path, "--format", format, "--chart", "day"}, kToday));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, StreamReportTest,
                         testing::Values("UTC", "Europe/Berlin", "America/New_York",
                                         "Australia/Lord_Howe"),
                         [](const testing::TestParamInfo<const char*>& zone) {
                             std::string name = zone.param;
                             for (char& c : name)
                                 if (c == '/')
                                     c = '_';
                             return name;
                         });

// The period's bounds that a reading relies on before the earliest session is known: the end
// never depends on it, the begin only where BeginsAtEarliestSession says so.
TEST(OptionsPeriodTest, OnlyTheBeginWaitsForTheEarliestSession) {
    const DateTime today = EncodeDate(2001, 2, 14);
    for (const auto& range : kRanges) {
        const TReportOptions options = Parse(range);
        const TReportPeriod early = OptionsPeriod(options, today, EncodeDate(1990, 5, 6) + 0.25);
        const TReportPeriod late = OptionsPeriod(options, today, EncodeDate(2000, 7, 8) + 0.75);
        EXPECT_EQ(early.End, late.End) << testing::PrintToString(range);
        EXPECT_EQ(early.Begin != late.Begin, BeginsAtEarliestSession(options))
            << testing::PrintToString(range);
    }
}

} // namespace
} // namespace qel
