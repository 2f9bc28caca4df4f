// --insights streamed while the log is read gives, byte for byte, what the store gives: every
// range and format, in several time zones, read by one lane or by two in small blocks.
#include "cli/StreamInsights.h"

#include "cli/ReportOptions.h"
#include "cli/RunReport.h"
#include "log/StatLog.h"
#include "tests/log/TempFile.h"
#include "tests/support/TimeZoneScope.h"
#include "tools/LogGenerator.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace qel {
namespace {

// Runs the same insights report two ways and compares the results. InsightsFromStore works from a
// TStatLog loaded in full and serves as the reference, while StreamInsights reads the file itself,
// in one lane or in small blocks. Captured runs either one and turns its status, output and
// messages into a TRun, and Parse builds the options from command line arguments. The
// parameterized test repeats the comparison under each time zone, and the two tests after it check
// StreamInsights against fixed texts.
struct TRun {
    TExitCode Status = TExitCode::Success;
    std::string Out;
    std::string Err;
};

template <typename Report>
TRun Captured(Report&& report) {
    char* outData = nullptr;
    std::size_t outSize = 0;
    char* errData = nullptr;
    std::size_t errSize = 0;
    std::FILE* out = open_memstream(&outData, &outSize);
    std::FILE* err = open_memstream(&errData, &errSize);
    // The inner scope ends the output's life before its stream is closed below, so that it never
    // refers to a closed FILE.
    TRun run;
    {
        TOutput output(out);
        run.Status = report(output, err);
    }
    // A memory stream settles its data pointer and size only on a flush or close, so both closes
    // must come before the texts are copied.
    std::fclose(out);
    std::fclose(err);
    // Copying by size rather than up to a terminator keeps a NUL byte in the output, which the
    // byte for byte comparison would otherwise miss.
    run.Out.assign(outData, outSize);
    run.Err.assign(errData, errSize);
    // The buffers of open_memstream outlive their streams and belong to the caller.
    std::free(outData);
    std::free(errData);
    return run;
}

// A parse error is recorded as a test failure but does not stop the run: the options come back as
// the parser left them.
TReportOptions Parse(const std::vector<std::string>& args) {
    const std::vector<std::string_view> views(args.begin(), args.end());
    TParsedOptions parsed = ParseReportOptions(views);
    EXPECT_EQ(parsed.Error, "") << testing::PrintToString(args);
    return parsed.Options;
}

// Two lanes from the first byte on. Blocks of 2048 bytes cut the generated log at many borders.
const TStreamOptions kSmallBlocks{1, 2048};
// A first value that no log size reaches keeps the whole reading in one lane.
const TStreamOptions kOneLane{std::numeric_limits<std::uint64_t>::max()};

// Sessions of 2000 and 2001 with comments and invalid lines, then one earlier than all others
// late in the file and one after "today".
std::string Log() {
    TGenLogOptions options;
    options.Lines = 3000;
    // A fixed seed, so that each time zone reads the same sessions.
    options.Seed = 19;
    options.StartStamp = 946'684'800; // 2000-01-01
    // 2000 is a leap year, so 420 days from its first day run up to 2001-02-24. That leaves
    // 2001-02-14, used as "today", inside the span.
    options.Days = 420;
    options.Comments = 0.05;
    options.Invalid = 0.05;
    EXPECT_EQ(CompleteGenLogOptions(options), "");
    // The first added session begins at 1999-01-01 00:00 UTC, a year before the generated ones, so
    // the earliest begin is known only near the end of the reading.
    return GenerateLogText(options) + "915148800,915152400,-5,7,100\n" +
           "1262304000,1262390400,10,1,86400\n";
}

// Each entry is appended to the arguments of a run, and the empty one leaves the range at its
// default. A specified range without --begin starts at the log's earliest session, which a
// streamed reading does not know in advance.
const std::vector<std::vector<std::string>> kRanges = {
    {},
    {"--range", "specified"},
    {"--range", "specified", "--begin", "2000-03-01", "--end", "2000-09-15"},
    {"--range", "specified", "--end", "1998-06-01"}, // before the earliest: no days
    {"--range", "specified", "--begin", "2000-05-05"},
    {"--range", "this-month"},
    {"--range", "this-week"},
    {"--range", "this-year"},
    {"--range", "last-30-days"},
    {"--range", "last-14-days"},
    {"--range", "last-7-days"},
};

class StreamInsightsTest : public testing::TestWithParam<const char*> {
protected:
    // Constructed before the test body and destroyed after it, so parsing, loading and streaming
    // all run under the same zone.
    test::TimeZoneScope m_zone{GetParam()};
    test::TempFolder m_folder;
};

// For each zone, 11 ranges, 3 formats and 4 pairs of day and goal make 132 references, each
// compared with two streamed runs.
TEST_P(StreamInsightsTest, EqualsTheInsightsOfTheStore) {
    const std::string path = m_folder.Write("stats.log", Log());
    for (const auto& range : kRanges) {
        for (const char* format : {"text", "csv", "json"}) {
            // 2001-02-14 within the sessions; 2000-03-05 within a run of active days. A goal is
            // counted in the same pass.
            for (const auto& [today, goal] :
                 {std::pair{"2001-02-14", ""}, std::pair{"2000-03-05", ""},
                  std::pair{"2001-02-14", "active-time:20m/day"},
                  std::pair{"2000-03-05", "characters:900/week"}}) {
                std::vector<std::string> args = {"--log", path,       "--today",
                                                 today,   "--format", format};
                args.insert(args.end(), range.begin(), range.end());
                // The report functions are called directly, so a run without a goal does without
                // --insights too.
                if (*goal != '\0')
                    args.insert(args.end(), {"--insights", "--goal", goal});
                const TReportOptions options = Parse(args);
                const TStatLog log(path, options.SessionLine);
                const TRun stored = Captured(
                    [&](TOutput& out, std::FILE*) { return InsightsFromStore(options, log, out); });
                // Fatal, unlike the checks below: without a stored result there is nothing to
                // compare with.
                ASSERT_EQ(stored.Status, TExitCode::Success);
                for (const TStreamOptions& streamOptions : {kOneLane, kSmallBlocks}) {
                    const TRun streamed = Captured([&](TOutput& out, std::FILE* err) {
                        return StreamInsights(options, path, out, err, streamOptions);
                    });
                    EXPECT_EQ(streamed.Status, TExitCode::Success);
                    EXPECT_EQ(streamed.Err, "");
                    EXPECT_EQ(streamed.Out, stored.Out)
                        << testing::PrintToString(args) << " in blocks of "
                        << streamOptions.BlockBytes;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, StreamInsightsTest,
                         testing::Values("UTC", "Europe/Berlin", "America/New_York"),
                         [](const testing::TestParamInfo<const char*>& zone) {
                             // Test names may hold only letters, digits and underscores, so
                             // "Europe/Berlin" becomes "Europe_Berlin".
                             std::string name = zone.param;
                             for (char& c : name)
                                 if (c == '/')
                                     c = '_';
                             return name;
                         });

TEST(StreamInsights, ALogWithoutSessionsFailsNamingTheLog) {
    const test::TempFolder folder;
    // A comment, an empty line and an invalid line: the file opens but yields no session, and must
    // fail with the same message as the missing one.
    const std::string comments = folder.Write("comments.log", "; nothing\n\nnot a line\n");
    for (const std::string& path : {comments, folder.Path().string() + "/missing.log"}) {
        const TRun run = Captured([&](TOutput& out, std::FILE* err) {
            return StreamInsights(Parse({"--format", "json"}), path, out, err);
        });
        EXPECT_EQ(run.Status, TExitCode::Failure);
        // Not even an opening brace may be written before a session is found.
        EXPECT_EQ(run.Out, "");
        // As every output says it: the program, the log tried, the message.
        EXPECT_EQ(run.Err, "qelstat-report: " + path +
                               ": Cannot open the \"stats.log\" file or \"stats.log\" file is "
                               "empty\n");
    }
}

// The whole way from the log's lines: this week against the last, in central Europe across the
// autumn clock change, with the --session line counted in the current streak.
TEST(StreamInsights, CountsTheWeeksFromTheLogsLines) {
    const test::TimeZoneScope zone("Europe/Berlin");
    const test::TempFolder folder;
    // 2026-10-21 and 22 (the week before), 2026-10-24, 25 and 26 at 21:00 UTC (23:00 local
    // before the change, 22:00 after it).
    std::string text;
    // Each line is a session of 600 seconds with 10 characters, 1 command and 60 active seconds.
    for (const long long stamp :
         {test::UtcStamp(2026, 10, 21, 10), test::UtcStamp(2026, 10, 22, 10),
          test::UtcStamp(2026, 10, 24, 21), test::UtcStamp(2026, 10, 25, 21),
          test::UtcStamp(2026, 10, 26, 21)})
        text += std::to_string(stamp) + ',' + std::to_string(stamp + 600) + ",10,1,60\n";
    const std::string path = folder.Write("stats.log", text);
    // One hour on "today" itself, a day for which the log has no session.
    const std::string session = std::to_string(test::UtcStamp(2026, 10, 27, 8)) + ',' +
                                std::to_string(test::UtcStamp(2026, 10, 27, 9)) + ",1,1,1";
    const TRun run = Captured([&](TOutput& out, std::FILE* err) {
        return StreamInsights(Parse({"--today", "2026-10-27", "--range", "this-week", "--format",
                                     "json", "--session", session}),
                              path, out, err);
    });
    EXPECT_EQ(run.Status, TExitCode::Success);
    // This week holds the session of the 26th and the --session line: 600 + 3600 = 4200 seconds
    // against 4 * 600 = 2400, a change of 75 percent. Active time is 60 + 1 = 61 against 240. The
    // longest streak stays within the period, while the current one reaches back past its begin to
    // the 24th.
    EXPECT_EQ(run.Out,
              "{\n"
              "  \"period\": {\"begin\": \"2026-10-26\", \"end\": \"2026-11-02\", \"days\": 8},\n"
              "  \"previous\": {\"begin\": \"2026-10-19\", \"end\": \"2026-10-25\", \"days\": 7},\n"
              "  \"figures\": {\n"
              "    \"sessions\": {\"this\": 2, \"previous\": 4, \"change\": -50},\n"
              "    \"sessionSeconds\": {\"this\": 4200, \"previous\": 2400, \"change\": 75},\n"
              "    \"activeSeconds\": {\"this\": 61, \"previous\": 240, \"change\": "
              "-74.58333333333333},\n"
              "    \"typedCharacters\": {\"this\": 11, \"previous\": 40, \"change\": -72.5},\n"
              "    \"executedCommands\": {\"this\": 2, \"previous\": 4, \"change\": -50},\n"
              "    \"activeDays\": {\"this\": 2, \"previous\": 4, \"change\": -50}\n"
              "  },\n"
              "  \"longestStreak\": {\"days\": 2, \"first\": \"2026-10-26\", \"last\": "
              "\"2026-10-27\"},\n"
              "  \"currentStreak\": {\"days\": 4, \"first\": \"2026-10-24\", \"last\": "
              "\"2026-10-27\"}\n"
              "}\n")
        << run.Err;
}

} // namespace
} // namespace qel
