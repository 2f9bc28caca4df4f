// qelstat-record's command line in process: its option table against --help and the synopsis,
// and where the reading of the line ends.
#include "record/RecordOptionTable.h"
#include "record/RecordRequest.h"
#include "record/RecordUsage.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

namespace qel {
namespace {

// Every option has its line in --help and its place in a form of the synopsis, so that a new
// named value is shown where the values are listed.
TEST(RecordOptions, HelpAndSynopsisFollowTheTable) {
    const std::string usage = RecordUsage();
    const TCommandLine commandLine = RecordCommandLine();
    std::vector<std::string_view> inSynopsis;
    for (const TSynopsisLine& line : commandLine.Synopsis)
        for (const TSynopsisWord& word : line)
            inSynopsis.push_back(word.Name);
    for (const TOptionRow<TRecordArguments>& row : RecordOptionRows()) {
        SCOPED_TRACE(std::string(row.Doc.Long));
        EXPECT_NE(usage.find(std::string(row.Doc.Long) +
                             (row.Doc.TakesValue() ? " " + std::string(row.Doc.ValueName) : "")),
                  std::string::npos);
        EXPECT_NE(std::find(inSynopsis.begin(), inSynopsis.end(), row.Doc.Long), inSynopsis.end());
    }
    for (const TRecordCommandDesc& command : kRecordCommands)
        EXPECT_NE(std::find(inSynopsis.begin(), inSynopsis.end(), command.Name), inSynopsis.end())
            << command.Name;
}

std::string FaultOf(std::vector<std::string_view> args) {
    const auto parsed = ParseRecordArguments(args);
    const auto* usage = std::get_if<TRecordUsageError>(&parsed);
    return usage != nullptr ? usage->Fault : "";
}

TRecordCommand CommandOf(std::vector<std::string_view> args) {
    return std::get<TRecordRequest>(ParseRecordArguments(args)).Command;
}

// --help and --version are the whole run: what follows them is not read, what comes before is.
TEST(RecordOptions, HelpEndsTheReadingAndAnEarlierFaultStands) {
    EXPECT_EQ(CommandOf({"--help", "--frob", "append"}), TRecordCommand::Help);
    EXPECT_EQ(CommandOf({"--log", "x.log", "-h"}), TRecordCommand::Help);
    EXPECT_EQ(CommandOf({"--version", "--help"}), TRecordCommand::Version);
    EXPECT_EQ(FaultOf({"--frob", "--help"}), "unknown option '--frob'");
    EXPECT_EQ(FaultOf({"--owner", "0", "--help"}), "invalid process id '0'");
    EXPECT_EQ(FaultOf({"--help=1"}), "--help takes no value");
    // An unknown option is shown with its control characters escaped.
    EXPECT_EQ(FaultOf({"--\x1b[2J"}), "unknown option '--\\x1b[2J'");
}

TEST(RecordOptions, EachNamedValueOnceAndOnlyWithACommandThatTakesThem) {
    EXPECT_EQ(FaultOf({"line", "--begin", "1", "--end", "2", "--begin", "3"}),
              "--begin given twice");
    EXPECT_EQ(FaultOf({"line", "--begin", "1", "--end", "2", "--project=a", "--project=b"}),
              "--project given twice");
    EXPECT_EQ(FaultOf({"recover", "--characters", "3"}), "recover takes no session values");
    EXPECT_EQ(FaultOf({"line", "--begin", "1", "--end", "x"}), "invalid number 'x' for --end");
    const auto parsed =
        ParseRecordArguments(std::vector<std::string_view>{"--", "line", "--begin=5", "--end=9"});
    EXPECT_EQ(std::get<TRecordUsageError>(parsed).Fault, "line: too many arguments");
}

} // namespace
} // namespace qel
