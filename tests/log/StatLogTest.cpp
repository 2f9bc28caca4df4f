/*
 * Loads small and generated logs into a TStatLog and checks which sessions it holds, in what
 * order, and how it ends. Test records carry an id in their last field, active seconds, which Ids
 * reads back, so one vector comparison covers both membership and order. The table of LogCase
 * values goes through FromText and through a file, holding both ways of loading to the same
 * result. Separate tests cover paths that are no log, a pipe and the earliest begin. The last one
 * compares a large generated log with a deliberately simple reader written out in the test.
 */
#include "log/StatLog.h"

#include "tests/log/TempFile.h"
#include "tests/support/CaseName.h"
#include "tests/support/TimeZoneScope.h"
#include "tools/LogGenerator.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace qel {
namespace {

using namespace std::string_literals;
using test::TempFolder;
using test::TimeZoneScope;

// A valid one-hour record of 2000-01-01 whose active seconds identify it.
std::string Record(int id) {
    // Every Record has the same begin, so a Record given as command line is dropped once the log
    // holds another Record. Use NextDay for a command line that has to count.
    return "946684800,946688400,0,0," + std::to_string(id);
}

// The same a day later: no session of Record begins when it does.
std::string NextDay(int id) {
    // Both stamps are those of Record plus 86400 seconds.
    return "946771200,946774800,0,0," + std::to_string(id);
}

// Blanks go in front, so the record ends exactly at column width. The width must not be below the
// text's length, or the unsigned subtraction wraps round and the string constructor throws.
std::string Padded(std::size_t width, const std::string& text) {
    return std::string(width - text.size(), ' ') + text;
}

std::string Repeated(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

// The ids are left unsorted on purpose: callers compare store order too.
std::vector<int> Ids(const TStatLog& log) {
    std::vector<int> ids;
    for (const TStatSessionDesc& session : log.Sessions())
        ids.push_back(session.ActiveSeconds);
    return ids;
}

struct LogCase {
    const char* Name;
    std::string Text;
    std::string CommandLine;
    std::vector<int> Ids;     // active seconds of the stored sessions, in store order
    // Cases that leave this out still check it: they expect that no line was skipped.
    std::int64_t Skipped = 0; // lines neither sessions, comments nor blank
};

// GoogleTest finds this by the argument's namespace, so it must stay beside LogCase. Failures then
// show the case's name instead of the raw bytes.
void PrintTo(const LogCase& c, std::ostream* os) {
    *os << c.Name;
}

class LogTextTest : public testing::TestWithParam<LogCase> {
protected:
    TimeZoneScope m_zone{"UTC"};
};

TEST_P(LogTextTest, FromText) {
    const TStatLog log = TStatLog::FromText(GetParam().Text, GetParam().CommandLine);
    EXPECT_EQ(log.Status(), TLoadStatus::Loaded);
    EXPECT_EQ(Ids(log), GetParam().Ids);
    EXPECT_EQ(log.Count(), static_cast<std::int64_t>(GetParam().Ids.size()));
    EXPECT_EQ(log.SkippedLines(), GetParam().Skipped);
}

TEST_P(LogTextTest, FromFile) {
    const TempFolder folder;
    const std::string path = folder.Write("stats.log", GetParam().Text);
    const TStatLog log(path, GetParam().CommandLine);
    EXPECT_EQ(log.Status(), TLoadStatus::Loaded);
    EXPECT_EQ(Ids(log), GetParam().Ids);
    EXPECT_EQ(log.SkippedLines(), GetParam().Skipped);
}

// With the semicolon the comment has 3001 characters, well over the 1022 kept of a line. If the
// remainder were taken for a line of its own, it would show up as a skipped one.
const std::string kHashes3000(3000, '#');

// Record(12345) has 29 characters. Padded to 1022 it just fits; padded to 1023 the cut takes the
// final 5 and the id becomes 1234, still a valid record. Padded to 3000, the 1022 characters kept
// are all blanks, so the line is blank and not skipped. In SkippedLinesOfTheLogOnly the three are
// "abc", the record ending before it begins, and the lone "0". The s suffix on literals with a NUL
// matters: without it the string would end there.
INSTANTIATE_TEST_SUITE_P(
    Logs, LogTextTest,
    testing::Values(
        LogCase{"Empty", "", "", {}}, LogCase{"EmptyWithCommandLine", "", Record(9), {9}},
        LogCase{"CommentsAndBlanksOnly", "; log\n\n   ;x\n\t\n\r\n;", "", {}},
        LogCase{"InvalidOnlyWithCommandLine", "0,1,2,3,4\n5,4,0,0,1\nabc\n", Record(9), {9}, 3},
        // The command line is no line of the log, and an invalid one is not counted.
        LogCase{"SkippedLinesOfTheLogOnly",
                "abc\n" + Record(1) + "\n;c\n\n 5,4,0,0,1\r\n0",
                "x",
                {1},
                3},
        LogCase{"IndentedCommentedRecord", "   ;" + Record(1) + "\n" + Record(2) + "\n", "", {2}},
        LogCase{"LeadingBlanksBeforeRecord", " \t " + Record(3) + "\n", "", {3}},
        LogCase{"Crlf", Record(1) + "\r\n\r\n;c\r\n" + Record(2) + "\r\n", "", {1, 2}},
        LogCase{"LastLineWithoutLineFeed", Record(1) + "\n" + Record(2), "", {1, 2}},
        LogCase{"CommandLineLast", Record(1) + "\n" + Record(2) + "\n", NextDay(3), {1, 2, 3}},
        // A session is counted once: the log's, when it holds the command line's begin.
        LogCase{"CommandLineHeldByTheLogIsDropped",
                NextDay(1) + "\n" + Record(2) + "\n",
                Record(3),
                {1, 2}},
        LogCase{"QuotedCommandLineDropped", Record(1) + "\n", "\"" + Record(2) + "\"", {1}},
        LogCase{"CommandLineIsNoComment", Record(1) + "\n", ";" + Record(2), {1}},
        LogCase{"NulEndsTheLine", "946684800,946688400,0,0,7\0,8\n"s + Record(2), "", {7, 2}},
        LogCase{"NulFirstIsBlank", "\0"s + Record(1) + "\n" + Record(2), "", {2}},
        LogCase{"LongLineReadFromItsStart",
                Record(1) + Repeated(",0", 1500) + "\n" + Record(2),
                "",
                {1, 2}},
        LogCase{"ExactlyTheLongestLine",
                Padded(1022, Record(12345)) + "\n" + Record(2),
                "",
                {12345, 2}},
        LogCase{"OneCharacterOverTheLimit",
                Padded(1023, Record(12345)) + "\n" + Record(2),
                "",
                {1234, 2}},
        LogCase{"CutCarriageReturnDoesNoHarm",
                Padded(1022, Record(12345)) + "\r\n" + Record(2),
                "",
                {12345, 2}},
        LogCase{"LongCommentLine", ";" + kHashes3000 + "\n" + Record(2), "", {2}},
        LogCase{"LongLastLineWithoutLineFeed",
                Record(1) + "\n" + Padded(3000, Record(3)),
                NextDay(9),
                {1, 9}},
        LogCase{"NotInTimeOrder",
                "946684800,946688400,0,0,1\n915148800,915152400,0,0,2\n",
                "",
                {1, 2}}),
    test::CaseName());

TEST(StatLogTest, UnopenableFileIgnoresTheCommandLine) {
    // The folder exists and only the file is missing. The command line is a valid record, so a
    // count of 0 shows that it was ignored.
    const TempFolder folder;
    const TStatLog log((folder.Path() / "missing.log").string(), Record(1));
    EXPECT_EQ(log.Status(), TLoadStatus::CannotOpen);
    EXPECT_EQ(log.Count(), 0);
    EXPECT_EQ(log.EarliestBegin(), kEmptyStoreBegin);
}

// A path that opens but cannot be read ends like the end of the file: the command line counts.
// Only a regular file, after following links, is a log. Anything else cannot be opened, as a
// missing file cannot: the command line is ignored too, and nothing waits for a writer.
TEST(StatLogTest, OnlyARegularFileIsALog) {
    const TimeZoneScope zone("UTC");
    const TempFolder folder;
    const std::filesystem::path log = folder.Write("stats.log", Record(1) + "\n");
    const std::filesystem::path fifo = folder.Path() / "fifo";
    // A plain blocking open of a FIFO for reading waits until a writer comes, so a loader that did
    // this would hang here rather than fail.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_symlink(log, folder.Path() / "to-log");
    // /dev/zero never reports an end, so it has to be refused before anything is read to the end.
    std::filesystem::create_symlink("/dev/zero", folder.Path() / "to-zero");
    std::filesystem::create_symlink(folder.Path() / "missing", folder.Path() / "dangling");

    struct Case {
        std::string Name;
        std::filesystem::path Path;
        bool Opens;
    };
    const Case cases[] = {
        {"regular file", log, true},
        {"link to a regular file", folder.Path() / "to-log", true},
        {"folder", folder.Path(), false},
        {"link to a device", folder.Path() / "to-zero", false},
        {"FIFO without a writer", fifo, false},
        {"dangling link", folder.Path() / "dangling", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // NextDay begins at another time than the log's Record(1), so it is kept whenever the path
        // opens.
        const TStatLog store(c.Path.string(), NextDay(4));
        EXPECT_EQ(store.Status(), c.Opens ? TLoadStatus::Loaded : TLoadStatus::CannotOpen);
        // The extra parentheses keep the macro from splitting its arguments at the comma in {1,
        // 4}.
        EXPECT_EQ(Ids(store), (c.Opens ? std::vector<int>{1, 4} : std::vector<int>{}));
    }
}

// A pipe is read to its end, then the command line.
TEST(StatLogTest, StreamIsReadToItsEnd) {
    const TimeZoneScope zone("UTC");
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    std::string text;
    for (int id = 1; id <= 3; ++id)
        text += Record(id) + "\n";
    // One thread writes and then reads, so the text must fit in the pipe's buffer or this write
    // would block. Three records of 26 bytes make 78. The write end is closed before the reading,
    // as otherwise the reader would never see the end.
    ASSERT_EQ(::write(fds[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ::close(fds[1]);
    const TStatLog store = TStatLog::FromStream(fds[0], NextDay(9));
    ::close(fds[0]);
    EXPECT_EQ(store.Status(), TLoadStatus::Loaded);
    EXPECT_EQ(Ids(store), (std::vector<int>{1, 2, 3, 9}));
}

TEST(StatLogTest, EarliestBeginIsTheMinimumWhateverTheOrder) {
    const TimeZoneScope zone("UTC");
    // The log's earliest session is its second, and the command line's begin is earlier still. The
    // minimum must therefore take in the command line, while the front of the store stays the
    // log's first line.
    const TStatLog log = TStatLog::FromText("946684800,946688400,0,0,1\n"
                                            "915148800,915152400,0,0,2\n"
                                            "978307200,978310800,0,0,3\n",
                                            "900000000,900000001,0,0,4");
    EXPECT_EQ(log.Sessions().front().Begin, EncodeDate(2000, 1, 1));
    EXPECT_EQ(log.EarliestBegin(), SecondsToDateTime(900000000));

    const TStatLog empty = TStatLog::FromText("", "");
    EXPECT_TRUE(empty.Sessions().empty());
    EXPECT_EQ(empty.EarliestBegin(), EncodeDate(1999, 11, 1));
}

// The store read through the chunked reader and the converter's cache equals a line-by-line
// reading with plain localtime, over a realistic log with comments, malformed and long lines.
class GeneratedLogTest : public testing::TestWithParam<bool> {};

TEST_P(GeneratedLogTest, MatchesAPlainLineByLineReading) {
    const TimeZoneScope zone("Europe/Berlin");
    TGenLogOptions options;
    options.Lines = 30'000;
    options.Seed = 11;
    // Integer division rounds down to a midnight in UTC: 19675 whole days, or 1699920000.
    options.StartStamp = 1'700'000'000 / 86400 * 86400;
    options.Days = 900;
    options.Crlf = GetParam();
    options.Comments = 0.05;
    options.Invalid = 0.1;
    ASSERT_EQ(CompleteGenLogOptions(options), "");
    const std::string text = GenerateLogText(options);

    std::vector<TStatSessionDesc> expected;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t lf = text.find('\n', start);
        const std::size_t stop = lf == std::string::npos ? text.size() : lf;
        // The cut comes before the leading blanks are dropped, so blanks count towards the 1022
        // characters.
        std::string line = text.substr(start, std::min<std::size_t>(stop - start, 1022));
        start = stop + 1;
        const std::size_t first = line.find_first_not_of(" \t\n\v\f\r");
        if (first == std::string::npos || line[first] == ';')
            continue;
        const TStatSessionDesc session(line.c_str() + first);
        if (session.IsValid())
            expected.push_back(session);
    }
    // Keeps the comparison from passing on a log with hardly any valid sessions.
    ASSERT_GT(expected.size(), 20'000u);

    const TempFolder folder;
    const TStatLog fromFile(folder.Write("stats.log", text), "");
    const TStatLog fromText = TStatLog::FromText(text, "");
    for (const TStatLog* log : {&fromFile, &fromText}) {
        // Must stop the test on a mismatch, because the loop below indexes expected by the store's
        // sessions.
        ASSERT_EQ(log->Count(), static_cast<std::int64_t>(expected.size()));
        std::size_t i = 0;
        for (const TStatSessionDesc& session : log->Sessions()) {
            // The index moves on here, so the messages below number sessions from 1.
            const TStatSessionDesc& want = expected[i++];
            ASSERT_EQ(session.Begin, want.Begin) << "session " << i;
            ASSERT_EQ(session.End, want.End) << "session " << i;
            ASSERT_EQ(session.ElapsedSeconds, want.ElapsedSeconds) << "session " << i;
            ASSERT_EQ(session.TypedCharacters, want.TypedCharacters) << "session " << i;
            ASSERT_EQ(session.ExecutedCommands, want.ExecutedCommands) << "session " << i;
            ASSERT_EQ(session.ActiveSeconds, want.ActiveSeconds) << "session " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LineEnds, GeneratedLogTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& param) {
                             return std::string(param.param ? "Crlf" : "Lf");
                         });

} // namespace
} // namespace qel
