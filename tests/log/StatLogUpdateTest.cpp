// The store brought up to date with its file equals the store of a whole reading of the same
// bytes, whatever happened to the file in between; only what was added is read when the file
// only grew.
#include "log/SessionStream.h"
#include "log/StatLog.h"
#include "tests/log/StoreCompare.h"
#include "tests/log/TempFile.h"
#include "tests/support/CaseName.h"
#include "tests/support/TimeZoneScope.h"
#include "tools/LogGenerator.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <span>
#include <string>
#include <unistd.h>
#include <vector>

namespace qel {
namespace {

namespace fs = std::filesystem;
using test::ExpectSameStore;
using test::TempFolder;
using test::TimeZoneScope;

// A session of 2000-01-01 beginning id hours after midnight, with id active seconds.
std::string Line(int id) {
    const long begin = 946684800L + 3600L * id;
    return std::to_string(begin) + "," + std::to_string(begin + 1800) + ",1,2," +
           std::to_string(id);
}

enum class TFileOp {
    Append,  // bytes added at the end
    Rewrite, // the same file truncated and written anew (or created when there is none)
    Replace, // a new file renamed over the log
    Delete,
};

struct Step {
    TFileOp Op;
    std::string Bytes;
    TUpdateResult Expected;
};

struct UpdateCase {
    const char* Name;
    std::string CommandLine;
    std::string Initial;
    std::vector<Step> Steps;
    TStreamOptions FirstReading = {}; // of the first reading
};

void PrintTo(const UpdateCase& c, std::ostream* os) {
    *os << c.Name;
}

void WriteFile(const fs::path& path, const std::string& bytes, std::ios::openmode mode) {
    std::ofstream out(path, std::ios::binary | mode);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << "cannot write " << path;
}

constexpr TUpdateResult kAppended = TUpdateResult::Appended;
constexpr TUpdateResult kReloaded = TUpdateResult::Reloaded;
constexpr TUpdateResult kUnchanged = TUpdateResult::Unchanged;

class StatLogUpdateTest : public testing::TestWithParam<UpdateCase> {
protected:
    TimeZoneScope m_zone{"UTC"};
};

TEST_P(StatLogUpdateTest, EqualsAWholeReadingOfTheSameBytes) {
    const UpdateCase& c = GetParam();
    const TempFolder folder;
    const fs::path path = folder.Path() / "stats.log";
    const fs::path twin = folder.Path() / "twin.log"; // the same bytes, read whole
    std::string bytes = c.Initial;
    WriteFile(path, bytes, std::ios::trunc);
    TStatLog store(path.string(), c.CommandLine, c.FirstReading);

    int number = 0;
    for (const Step& step : c.Steps) {
        SCOPED_TRACE(testing::Message() << "step " << ++number);
        switch (step.Op) {
        case TFileOp::Append:
            WriteFile(path, step.Bytes, std::ios::app);
            bytes += step.Bytes;
            break;
        case TFileOp::Rewrite:
            WriteFile(path, step.Bytes, std::ios::trunc);
            bytes = step.Bytes;
            break;
        case TFileOp::Replace:
            WriteFile(folder.Path() / "stats.log.new", step.Bytes, std::ios::trunc);
            fs::rename(folder.Path() / "stats.log.new", path);
            bytes = step.Bytes;
            break;
        case TFileOp::Delete:
            fs::remove(path); // the store keeps what it had: the twin keeps the old bytes
            break;
        }
        // What lies below the stable count stays as it is, in place, through an append.
        const std::size_t stable = store.StableCount();
        std::vector<TStatSessionDesc> before;
        for (std::size_t i = 0; i < stable; ++i)
            before.push_back(store.Sessions()[i]);
        const TStatSessionDesc* first = stable > 0 ? &store.Sessions()[0] : nullptr;
        EXPECT_EQ(store.Update(path.string()), step.Expected);
        if (step.Expected == kAppended) {
            ASSERT_GE(store.StableCount(), stable);
            for (std::size_t i = 0; i < stable; ++i)
                ASSERT_TRUE(test::SameRecord(store.Sessions()[i], before[i])) << "record " << i;
            EXPECT_EQ(stable > 0 ? &store.Sessions()[0] : nullptr, first);
        }
        WriteFile(twin, bytes, std::ios::trunc);
        ExpectSameStore(TStatLog(twin.string(), c.CommandLine), store);
    }
}

// A log of generated lines (comments, invalid and long lines, CRLF) from a seed.
std::string Generated(std::int64_t lines, std::uint64_t seed) {
    TGenLogOptions options;
    options.Lines = lines;
    options.Seed = seed;
    options.Crlf = true;
    options.Comments = 0.05;
    options.Invalid = 0.1;
    CompleteGenLogOptions(options);
    return GenerateLogText(options);
}

const std::string kL2 = Line(2);
const std::string kL5 = Line(5);
const std::string kGenerated = Generated(3000, 7);

INSTANTIATE_TEST_SUITE_P(
    Files, StatLogUpdateTest,
    testing::Values(
        UpdateCase{"LinesAppended",
                   "",
                   Line(1) + "\n",
                   {{TFileOp::Append, Line(2) + "\n" + Line(3) + "\n", kAppended},
                    {TFileOp::Append, "", kUnchanged},
                    {TFileOp::Append, Line(4) + "\n", kAppended}}},
        UpdateCase{
            "GrowsFromEmpty",
            Line(9),
            "",
            {{TFileOp::Append, Line(1) + "\n", kAppended}, {TFileOp::Append, "\n", kAppended}}},
        // The unfinished line is counted as it stands and read again once it grows.
        UpdateCase{"PartialLastLineCompletedLater",
                   "",
                   Line(1) + "\n" + kL2.substr(0, 14),
                   {{TFileOp::Append, kL2.substr(14) + "\n", kAppended},
                    {TFileOp::Append, Line(3), kAppended},
                    {TFileOp::Append, "7", kAppended},
                    {TFileOp::Append, "\n" + Line(4), kAppended},
                    {TFileOp::Append, "\n", kAppended}}},
        UpdateCase{"PartialCommentAndBlankLines",
                   "",
                   Line(1) + "\n;comm",
                   {{TFileOp::Append, "ent\n   ", kAppended},
                    {TFileOp::Append, Line(2) + "\n;", kAppended},
                    {TFileOp::Append, "\n", kAppended}}},
        UpdateCase{"SkippedLinesCountedOnce",
                   "",
                   "; head\n" + Line(1) + "\nbad\n946",
                   {{TFileOp::Append, "\n\n;c\nalso bad\n0,0\n" + Line(2) + "\n", kAppended},
                    {TFileOp::Append, "94", kAppended},
                    {TFileOp::Append, "6684800", kAppended},
                    {TFileOp::Append, ",946684801\n", kAppended}}},
        UpdateCase{"LongLineCompletedLater",
                   "",
                   Line(1) + "\n" + std::string(1500, ' '),
                   {{TFileOp::Append, std::string(600, ' '), kAppended},
                    {TFileOp::Append, Line(2) + "\n" + Line(3), kAppended},
                    {TFileOp::Append, "\n", kAppended}}},
        UpdateCase{"Crlf",
                   "",
                   Line(1) + "\r\n" + Line(2) + "\r",
                   {{TFileOp::Append, "\n", kAppended},
                    {TFileOp::Append, Line(3) + "\r\n\r\n;x\r\n", kAppended}}},
        UpdateCase{"Truncated",
                   Line(9),
                   Line(1) + "\n" + Line(2) + "\n" + Line(3) + "\n",
                   {{TFileOp::Rewrite, Line(1) + "\n", kReloaded},
                    {TFileOp::Append, Line(4) + "\n", kAppended}}},
        UpdateCase{
            "RewrittenInPlaceWithAnotherEnd",
            "",
            Line(1) + "\n" + Line(2) + "\n",
            {{TFileOp::Rewrite, Line(1) + "\n" + Line(3) + "\n" + Line(4) + "\n", kReloaded}}},
        // The same bytes and more, but another file: read whole, then followed.
        UpdateCase{"ReplacedByRename",
                   Line(9),
                   Line(1) + "\n" + Line(2) + "\n",
                   {{TFileOp::Replace, Line(1) + "\n" + Line(2) + "\n" + Line(3) + "\n", kReloaded},
                    {TFileOp::Append, Line(4) + "\n", kAppended}}},
        UpdateCase{"DeletedAndRecreated",
                   "",
                   Line(1) + "\n" + Line(2) + "\n" + Line(3) + "\n",
                   {{TFileOp::Delete, "", TUpdateResult::CannotOpen},
                    {TFileOp::Rewrite, Line(4) + "\n", kReloaded},
                    {TFileOp::Append, Line(5) + "\n", kAppended}}},
        // The command line's session is dropped once the log holds its begin, and counted
        // again when the log no longer does.
        UpdateCase{"CommandLineSessionReachesTheLog",
                   kL5,
                   Line(1) + "\n",
                   {{TFileOp::Append, kL5.substr(0, 8), kAppended},
                    {TFileOp::Append, kL5.substr(8), kAppended},
                    {TFileOp::Append, "\n" + Line(6) + "\n", kAppended},
                    {TFileOp::Rewrite, Line(1) + "\n", kReloaded}}},
        UpdateCase{"LineHoldingTheCommandLineTurnsInvalid",
                   kL5,
                   Line(1) + "\n" + kL5,
                   {{TFileOp::Append, "0000000000000000000\n", kAppended}}},
        // The earliest begin is taken back with the line that gave it.
        UpdateCase{"EarliestLineTurnsInvalid",
                   "",
                   Line(3) + "\n" + Line(-2),
                   {{TFileOp::Append, "0000000000000000000\n", kAppended}}},
        UpdateCase{"ReadInHalvesThenAppended",
                   Line(9),
                   kGenerated + kL2.substr(0, 20),
                   {{TFileOp::Append, kL2.substr(20) + "\r\n" + kGenerated, kAppended}},
                   1}),
    test::CaseName());

// Appending keeps every record where it was: the window's table may point at them.
TEST(StatLogUpdate, AppendingKeepsTheRecordsInPlace) {
    const TimeZoneScope zone("UTC");
    const TempFolder folder;
    const std::string path = folder.Write("stats.log", Line(1) + "\n" + Line(2));
    TStatLog store(path, Line(9));
    const TStatSessionDesc* first = &store.Sessions()[0];
    WriteFile(path, "\n" + Line(3) + "\n", std::ios::app);
    ASSERT_EQ(store.Update(path), TUpdateResult::Appended);
    EXPECT_EQ(&store.Sessions()[0], first);
    EXPECT_EQ(store.Count(), 4);
    EXPECT_EQ(store.Sessions()[3].ActiveSeconds, 9); // the command line stays last
}

// A store that could not open its file, or came from text, is read whole on its first
// update; the read state only tells of a file it read.
// An addition large enough for two threads is read from the unfinished last line on, block by
// block, and gives what one thread reading the whole file gives.
TEST(StatLogUpdate, LargeAdditionIsReadOnTwoThreads) {
    const TimeZoneScope zone("UTC");
    const TempFolder folder;
    const fs::path path = folder.Path() / "stats.log";
    WriteFile(path, Generated(100, 3) + "946684800,9466", std::ios::trunc);
    TStatLog store(path.string(), Line(7));
    const std::string added = "88400,1,2,3\n" + Generated(200'000, 5) + "946684800";
    ASSERT_GE(added.size(), TStatLog::kSplitFromBytes);
    WriteFile(path, added, std::ios::app);
    EXPECT_EQ(store.Update(path.string()), kAppended);
    ExpectSameStore(
        TStatLog(path.string(), Line(7), TStreamOptions{std::numeric_limits<std::uint64_t>::max()}),
        store);
    EXPECT_EQ(store.ReadState().Tail, TLineOutcome::Skipped);
}

TEST(StatLogUpdate, StoresWithoutAFileReadIsWhole) {
    const TimeZoneScope zone("UTC");
    const TempFolder folder;
    const fs::path path = folder.Path() / "stats.log";
    TStatLog missing(path.string(), Line(9));
    EXPECT_FALSE(missing.ReadState().Known);
    EXPECT_EQ(missing.Update(path.string()), TUpdateResult::CannotOpen);
    EXPECT_EQ(missing.Count(), 0);

    folder.Write("stats.log", Line(1) + "\n");
    EXPECT_EQ(missing.Update(path.string()), TUpdateResult::Reloaded);
    ExpectSameStore(TStatLog(path.string(), Line(9)), missing);

    TStatLog fromText = TStatLog::FromText(Line(1) + "\n", "");
    EXPECT_EQ(fromText.Update(path.string()), TUpdateResult::Reloaded);
    ExpectSameStore(TStatLog(path.string(), ""), fromText);
}

struct CommandLineCase {
    const char* Name;
    std::string Text;
    std::vector<int> Ids; // active seconds in store order
    bool Counted;
};

class SetCommandLineTest : public testing::TestWithParam<CommandLineCase> {};

// A handed-over command line takes the place of the previous one, and counts unless the log
// holds its begin.
TEST_P(SetCommandLineTest, ReplacesTheLastSession) {
    const TimeZoneScope zone("UTC");
    const TempFolder folder;
    const std::string path = folder.Write("stats.log", Line(3) + "\n" + Line(1) + "\n");
    TStatLog store(path, Line(0));
    ASSERT_TRUE(store.SetCommandLine(GetParam().Text));
    std::vector<int> ids;
    for (const TStatSessionDesc& session : store.Sessions())
        ids.push_back(session.ActiveSeconds);
    EXPECT_EQ(ids, GetParam().Ids);
    EXPECT_EQ(store.CommandLineCounted(), GetParam().Counted);
    EXPECT_EQ(store.CommandLine(), GetParam().Text.substr(0, 511));
    // The same as a store read with that command line from the start.
    ExpectSameStore(TStatLog(path, GetParam().Text), store);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SetCommandLineTest,
    testing::Values(CommandLineCase{"NewSession", Line(7), {3, 1, 7}, true},
                    CommandLineCase{"EarlierThanTheLog", Line(-5), {3, 1, -5}, true},
                    CommandLineCase{"HeldByTheLog", Line(1), {3, 1}, false},
                    CommandLineCase{"NoSession", "not a session", {3, 1}, false},
                    CommandLineCase{"Empty", "", {3, 1}, false},
                    CommandLineCase{"CutAfter511Characters",
                                    Line(8) + std::string(600, ' ') + "x",
                                    {3, 1, 8},
                                    true}),
    test::CaseName());

// Reads the lines of the log the stream is given as the report tool's --check does, telling
// of every skipped line; the sessions themselves are not kept.
class TNoSessions final : public TSessionSink {
public:
    void Consume(std::size_t, std::span<const TStatSessionDesc>, const TLabelTable&) override {}
};

struct SkippedCase {
    const char* Name;
    std::string Line;
    std::string Reason;
};

class SkipReasonTest : public testing::TestWithParam<SkippedCase> {};

// Each skipped line is told in file order with its number, reason and text as read.
TEST_P(SkipReasonTest, TellsWhyALineIsNoSession) {
    const TimeZoneScope zone("UTC");
    const TempFolder folder;
    const std::string path =
        folder.Write("stats.log", "; head\n" + Line(1) + "\n\n" + GetParam().Line + "\n" + Line(2));
    std::vector<std::string> told;
    const TSkippedLineSink onSkipped = [&told](const TSkippedLine& line) {
        told.push_back(std::to_string(line.Number) + "|" + std::string(line.Reason) + "|" +
                       std::string(line.Text));
    };
    TNoSessions sink;
    ASSERT_EQ(StreamLogFile(path, "", sink, {}, {.OnSkipped = &onSkipped}), TLoadStatus::Loaded);
    EXPECT_EQ(told, std::vector<std::string>{"4|" + GetParam().Reason + "|" + GetParam().Line});
    const TStatLog store(path, "");
    EXPECT_EQ(store.SkippedLines(), 1);
    EXPECT_EQ(store.Count(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SkipReasonTest,
    testing::Values(SkippedCase{"Words", "hello world", "no begin time above 0"},
                    SkippedCase{"ZeroBegin", "0,946684800,1,2,3", "no begin time above 0"},
                    SkippedCase{"NegativeBegin", "-5,946684800", "no begin time above 0"},
                    SkippedCase{"BeginOnly", "946684800", "no end time above 0"},
                    SkippedCase{"EndNotANumber", "946684800,abc", "no end time above 0"},
                    SkippedCase{"EndBeforeBegin", "946684800,946684799", "ends before it begins"},
                    SkippedCase{"BeginAfter9999", "999999999999,999999999999",
                                "begin time out of range"},
                    SkippedCase{"EndAfter9999", "946684800,999999999999", "end time out of range"},
                    SkippedCase{"CountTooLarge", "946684800,946688400,2147483648",
                                "a number too large for its field"},
                    SkippedCase{"IndentedAndCrlf", "  \t946684800\r", "no end time above 0"}),
    test::CaseName());

// The command line is told last, as line 0, when it is not empty and no session.
TEST(SkipReason, CommandLineToldLast) {
    const TimeZoneScope zone("UTC");
    const TempFolder folder;
    const std::string path = folder.Write("stats.log", "x\n" + Line(1) + "\n");
    for (const auto& [commandLine, expected] :
         std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"", {"1|x"}},
             {Line(1), {"1|x"}},
             {"\"" + Line(2) + "\"", {"1|x", "0|\"" + Line(2) + "\""}}}) {
        std::vector<std::string> told;
        const TSkippedLineSink onSkipped = [&told](const TSkippedLine& line) {
            told.push_back(std::to_string(line.Number) + "|" + std::string(line.Text));
        };
        TNoSessions sink;
        ASSERT_EQ(StreamLogFile(path, commandLine, sink, {}, {.OnSkipped = &onSkipped}),
                  TLoadStatus::Loaded);
        EXPECT_EQ(told, expected) << "command line '" << commandLine << "'";
    }
}

// A log from a pipe is told of in the same words.
TEST(SkipReason, StreamToldToo) {
    const TimeZoneScope zone("UTC");
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const std::string text = "x\n" + Line(1) + "\n5";
    ASSERT_EQ(::write(fds[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ::close(fds[1]);
    std::vector<std::string> told;
    const TSkippedLineSink onSkipped = [&told](const TSkippedLine& line) {
        told.push_back(std::to_string(line.Number) + "|" + std::string(line.Reason));
    };
    TNoSessions sink;
    EXPECT_EQ(StreamLogDescriptor(fds[0], "y", sink, {}, {.OnSkipped = &onSkipped}),
              TLoadStatus::Loaded);
    ::close(fds[0]);
    EXPECT_EQ(told, (std::vector<std::string>{"1|no begin time above 0", "3|no end time above 0",
                                              "0|no begin time above 0"}));
}

} // namespace
} // namespace qel
