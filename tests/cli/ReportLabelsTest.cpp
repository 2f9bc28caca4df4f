// qelstat-report's label groupings and narrowing, run as a program: every output of a
// narrowing, the point of no label, and the failures that stay failures.
#include "ToolRunner.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qel {
namespace {

namespace fs = std::filesystem;
using test::RunProgram;
using test::TRunResult;

const std::string kProgram = QELSTAT_REPORT_PATH;

// In UTC: Monday 2000-01-03 09:00 for 35 s, Wednesday 2000-01-05 13:02 for an hour, Monday
// 1999-12-20 23:59:59 for 2 s. No line carries labels.
const std::string kLog = "946890000,946890035,100,5,30\n"
                         "947077323,947080984,7,1,5\n"
                         "945734399,945734401,8,3,2\n";

class ReportLabelsTest : public testing::Test {
protected:
    void SetUp() override {
        m_log = m_dir.Path() / "stats.log";
        test::WriteFile(m_log, kLog);
    }

    TRunResult Run(std::vector<std::string> args) const {
        args.insert(args.begin(), {"--log", m_log.string(), "--today", "2000-01-05"});
        return RunProgram(kProgram, args, {{"TZ", "UTC0"}});
    }

    test::TScratchDir m_dir;
    fs::path m_log;
};

// The outputs a narrowing applies to.
const std::vector<std::vector<std::string>> kOutputs = {
    {},
    {"--format", "csv"},
    {"--format", "json"},
    {"--summary"},
    {"--summary", "--format", "json"},
    {"--insights"},
    {"--insights", "--goal", "time:1h/day", "--format", "json"},
    {"--chart", "day"},
    {"--chart", "project", "--format", "json"},
    {"--chart", "calendar", "--format", "csv"},
    {"--range", "specified", "--begin", "2000-01-03", "--format", "json"},
};

// The empty name chooses the sessions without that label: on a log without labels, all of
// them, so every output is the whole log's, whatever other kinds ask for the same.
TEST_F(ReportLabelsTest, EmptyNameChoosesTheUnlabelledSessions) {
    for (const std::vector<std::string>& output : kOutputs) {
        std::vector<std::string> narrowed = output;
        narrowed.insert(narrowed.end(), {"--project", "", "--machine=", "--machine", ""});
        SCOPED_TRACE(::testing::PrintToString(narrowed));
        const TRunResult whole = Run(output);
        const TRunResult chosen = Run(narrowed);
        EXPECT_EQ(whole.Status, 0) << whole.Err;
        EXPECT_EQ(chosen.Status, 0) << chosen.Err;
        EXPECT_EQ(chosen.Out, whole.Out);
    }
}

// A narrowing that chooses no session is a period without sessions (exit 0) that spans the
// whole log: "All" still begins on the earliest session's day.
TEST_F(ReportLabelsTest, NarrowingThatChoosesNothingIsAnEmptyPeriod) {
    for (const std::vector<std::string>& output : kOutputs) {
        std::vector<std::string> narrowed = output;
        narrowed.insert(narrowed.end(), {"--project", "qelstat"});
        SCOPED_TRACE(::testing::PrintToString(narrowed));
        const TRunResult r = Run(narrowed);
        EXPECT_EQ(r.Status, 0) << r.Err;
        EXPECT_EQ(r.Err, "");
    }
    const TRunResult summary = Run({"--summary", "--format", "json", "--editor", "Vim"});
    EXPECT_NE(summary.Out.find("\"begin\": \"1999-12-20"), std::string::npos) << summary.Out;
    EXPECT_NE(summary.Out.find("\"count\": 0"), std::string::npos) << summary.Out;
    const TRunResult csv = Run({"--format", "csv", "--language", "C++"});
    EXPECT_EQ(csv.Out.find("2000"), std::string::npos) << csv.Out; // no session row
    const TRunResult chart = Run({"--chart", "project", "--format", "csv", "--project", "x"});
    EXPECT_EQ(chart.Out, "label,value\n");
}

// A log without any session stays a failure, narrowed or not.
TEST_F(ReportLabelsTest, LogWithoutSessionsStillFails) {
    test::WriteFile(m_log, "; only a comment\n");
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--project", "qelstat"},
                                                 {"--project", ""},
                                                 {"--insights", "--editor", "Vim"},
                                                 {"--chart", "project"}}) {
        SCOPED_TRACE(args.front());
        const TRunResult r = Run(args);
        EXPECT_EQ(r.Status, 1);
        EXPECT_EQ(r.Out, "");
    }
}

// Sessions without a label are one point, "(none)", named null in JSON.
TEST_F(ReportLabelsTest, UnlabelledSessionsAreThePointOfNone) {
    const TRunResult json =
        Run({"--chart", "language", "--measure", "sessions", "--format", "json"});
    EXPECT_EQ(json.Status, 0) << json.Err;
    EXPECT_EQ(json.Out, "{\n"
                        "  \"title\": \"Sessions by Language\",\n"
                        "  \"points\": [\n"
                        "    {\"label\": \"(none)\", \"name\": null, \"value\": 3}\n"
                        "  ]\n"
                        "}\n");
    const TRunResult csv =
        Run({"--chart", "machine", "--measure", "characters", "--format", "csv"});
    EXPECT_EQ(csv.Out, "label,value\n(none),115\n");
    const TRunResult text = Run({"--chart", "editor", "--measure", "commands"});
    EXPECT_EQ(text.Status, 0) << text.Err;
    EXPECT_EQ(text.Out.substr(0, text.Out.find('\n')), "Executed Commands by Editor");
    EXPECT_NE(text.Out.find("(none)  9"), std::string::npos) << text.Out;
    // In the user's language.
    const TRunResult german =
        RunProgram(kProgram, {"--log", m_log.string(), "--chart", "project"},
                   {{"TZ", "UTC0"}, {"LANG", "de_DE.UTF-8"}, {"LC_ALL", "de_DE.UTF-8"}});
    EXPECT_NE(german.Out.find("(keine)"), std::string::npos) << german.Out;
}

} // namespace
} // namespace qel
