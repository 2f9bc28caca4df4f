// qelstat-report on a log whose lines carry labels, run as a program: the label charts' order
// and their point of no label, the narrowing's names, the label columns, names from the log
// shown safely on a terminal, and --check's warnings.
#include "ToolRunner.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace qel {
namespace {

namespace fs = std::filesystem;
using test::RunProgram;
using test::TRunResult;

const std::string kProgram = QELSTAT_REPORT_PATH;

// In UTC, 2000-01-03 to 01-05. Active seconds per project: qelstat 1800, "client, inc" 1200,
// alpha, web and none 600 each (a tie of three), a name with an escape character 60.
const std::string kLog =
    "946890000,946890600,10,1,600,project=qelstat,language=C++,editor=Vim,machine=laptop\n"
    "946893600,946894800,20,2,1200,project=client%2C inc,language=Python,editor=VS Code,"
    "machine=desktop\n"
    "946980000,946980600,5,1,600,project=web,language=CSS,editor=Vim,machine=desktop\n"
    "946983600,946984200,5,1,600,language=Text,editor=Emacs\n"
    "947077323,947078523,7,1,1200,project=qelstat,language=C++,editor=Emacs,machine=laptop\n"
    "947080000,947080600,1,1,600,project=alpha,machine=laptop\n"
    "947081000,947081060,1,1,60,project=%1B[31mred,editor=Vim\n";

class ReportLabelledLogTest : public testing::Test {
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

// The first field of each line after the header.
std::vector<std::string> FirstFields(const std::string& csv) {
    std::vector<std::string> fields;
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        if (line.starts_with('"'))
            fields.push_back(line.substr(1, line.find('"', 1) - 1));
        else
            fields.push_back(line.substr(0, line.find(',')));
    }
    return fields;
}

// Largest first; equal values by name, the point of no label last among them.
TEST_F(ReportLabelledLogTest, LabelPointsInTheirOrder) {
    const TRunResult csv =
        Run({"--chart", "project", "--measure", "active-time", "--format", "csv"});
    ASSERT_EQ(csv.Status, 0) << csv.Err;
    EXPECT_EQ(FirstFields(csv.Out), (std::vector<std::string>{"qelstat", "client, inc", "alpha",
                                                              "web", "(none)", "\x1b[31mred"}));
    const TRunResult json = Run({"--chart", "editor", "--measure", "sessions", "--format", "json"});
    ASSERT_EQ(json.Status, 0) << json.Err;
    EXPECT_EQ(json.Out, "{\n"
                        "  \"title\": \"Sessions by Editor\",\n"
                        "  \"points\": [\n"
                        "    {\"label\": \"Vim\", \"name\": \"Vim\", \"value\": 3},\n"
                        "    {\"label\": \"Emacs\", \"name\": \"Emacs\", \"value\": 2},\n"
                        "    {\"label\": \"VS Code\", \"name\": \"VS Code\", \"value\": 1},\n"
                        "    {\"label\": \"(none)\", \"name\": null, \"value\": 1}\n"
                        "  ]\n"
                        "}\n");
}

// Past 13 points the text shows the first 12 and "Other" with the rest; CSV lists them all.
TEST_F(ReportLabelledLogTest, OtherHoldsThePointsPastTwelve) {
    std::string log;
    for (int i = 0; i < 15; ++i)
        log += std::to_string(946890000 + i * 100) + "," +
               std::to_string(946890000 + i * 100 + 10) + ",1,1," + std::to_string(20 - i) +
               ",project=p" + std::to_string(100 + i) + "\n";
    test::WriteFile(m_log, log);
    const TRunResult csv =
        Run({"--chart", "project", "--measure", "characters", "--format", "csv"});
    EXPECT_EQ(FirstFields(csv.Out).size(), 15U) << csv.Out;
    const TRunResult text = Run({"--chart", "project", "--measure", "sessions"});
    ASSERT_EQ(text.Status, 0) << text.Err;
    EXPECT_NE(text.Out.find("\np111   1  "), std::string::npos) << text.Out;
    EXPECT_EQ(text.Out.find("p112"), std::string::npos) << text.Out;
    EXPECT_NE(text.Out.find("Other  3"), std::string::npos) << text.Out;
}

struct NarrowingCase {
    std::vector<std::string> Names;
    int Sessions;
};

// Repeated names of a kind choose either; kinds combine; the empty name chooses the sessions
// without that label; names match as the escapes decode them.
TEST_F(ReportLabelledLogTest, NarrowingChoosesByTheNames) {
    const std::vector<NarrowingCase> cases = {
        {{"--project", "qelstat"}, 2},
        {{"--project", "qelstat", "--project", "web"}, 3},
        {{"--project", "client, inc"}, 1},
        {{"--project", "client%2C inc"}, 0},
        {{"--project", ""}, 1},
        {{"--project", "qelstat", "--editor", "Vim"}, 1},
        {{"--project", "qelstat", "--project", "", "--editor", "Emacs"}, 2},
        {{"--machine", "", "--language", "Text"}, 1},
        {{"--editor", "VS Code"}, 1},
        {{"--project", "QELSTAT"}, 0},
    };
    for (const NarrowingCase& c : cases) {
        std::vector<std::string> args = {"--summary", "--format", "csv"};
        args.insert(args.end(), c.Names.begin(), c.Names.end());
        SCOPED_TRACE(::testing::PrintToString(args));
        const TRunResult r = Run(args);
        EXPECT_EQ(r.Status, 0) << r.Err;
        EXPECT_NE(r.Out.find("\nSessions:," + std::to_string(c.Sessions) + ","), std::string::npos)
            << r.Out;
    }
    // The session line counts when its labels match.
    const TRunResult session =
        Run({"--session", "947170000,947170600,1,1,600,project=qelstat", "--project", "qelstat",
             "--summary", "--format", "csv", "--range", "specified", "--end", "2000-01-07"});
    EXPECT_NE(session.Out.find("\nSessions:,3,"), std::string::npos) << session.Out;
}

// CSV always ends its rows with the labels; the text table with --label-columns, its names
// escaped for the terminal; JSON gives each session's labels.
TEST_F(ReportLabelledLogTest, LabelColumnsInEveryFormat) {
    const TRunResult csv = Run({"--format", "csv", "--project", "client, inc"});
    ASSERT_EQ(csv.Status, 0) << csv.Err;
    EXPECT_NE(csv.Out.find(",00:20:00,20,2,\"client, inc\",Python,VS Code,desktop\n"),
              std::string::npos)
        << csv.Out;

    const TRunResult plain = Run({"--editor", "Vim"});
    const TRunResult text = Run({"--editor", "Vim", "--label-columns"});
    ASSERT_EQ(text.Status, 0) << text.Err;
    EXPECT_EQ(plain.Out.find("Project"), std::string::npos);
    EXPECT_NE(text.Out.find("  Commands  Project      Language  Editor  Machine\n"),
              std::string::npos)
        << text.Out;
    EXPECT_NE(text.Out.find("  qelstat      C++       Vim     laptop\n"), std::string::npos)
        << text.Out;
    EXPECT_EQ(text.Out.find('\x1b'), std::string::npos) << text.Out;
    EXPECT_NE(text.Out.find("\\x1B[31mred"), std::string::npos) << text.Out;

    const TRunResult chart = Run({"--chart", "project"});
    EXPECT_EQ(chart.Out.find('\x1b'), std::string::npos) << chart.Out;

    const TRunResult json = Run({"--format", "json", "--language", "Text"});
    EXPECT_NE(json.Out.find("\"project\": null, \"language\": \"Text\", \"editor\": \"Emacs\", "
                            "\"machine\": null}"),
              std::string::npos)
        << json.Out;

    const TRunResult refused = Run({"--label-columns", "--summary"});
    EXPECT_EQ(refused.Status, 2);
}

// A label of one of the four keys that the reader ignores is a warning: its line still gives
// its session, and the exit status counts only the skipped lines.
TEST_F(ReportLabelledLogTest, CheckWarnsOfIgnoredLabels) {
    test::WriteFile(m_log, "946890000,946890600,10,1,600,project=a%zz,language=C\n"
                           "946893600,946894800,20,2,1200,foo=%zz,editor=%FF,xyz\n");
    const auto check = [this](std::vector<std::string> args) {
        args.insert(args.begin(), {"--log", m_log.string(), "--check"});
        return RunProgram(kProgram, args, {{"TZ", "UTC0"}});
    };
    const TRunResult clean = check({"--session", "946990000,946990600,1,1,1,machine=%00"});
    EXPECT_EQ(clean.Status, 0) << clean.Err;
    EXPECT_EQ(clean.Out, "1: warning: label ignored: a bad escape: project=a%zz\n"
                         "2: warning: label ignored: not UTF-8: editor=%FF\n"
                         "--session: warning: label ignored: an escaped NUL: machine=%00\n"
                         "3 sessions, 0 lines skipped\n");

    test::WriteFile(m_log, "not a session\n946890000,946890600,10,1,600,language=\x01\n");
    const TRunResult skipped = check({});
    EXPECT_EQ(skipped.Status, 3);
    EXPECT_EQ(skipped.Out, "1: no begin time above 0: not a session\n"
                           "2: warning: label ignored: a control byte: language=\\x01\n"
                           "1 session, 1 line skipped\n");
}

} // namespace
} // namespace qel
