// A log read by two threads in blocks hands on exactly the sessions that the store holds, in
// file order, wherever the blocks meet, the command line's last when the store counts it;
// failures end the stream after the blocks before them.
#include "log/SessionStream.h"

#include "log/StatLog.h"
#include "tests/log/TempFile.h"
#include "tests/support/TimeZoneScope.h"
#include "tools/LogGenerator.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <mutex>
#include <new>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace qel {
namespace {

using test::TempFolder;
using test::TimeZoneScope;

// One reading from start to end, whatever the size.
const TStreamOptions kOneLane{std::numeric_limits<std::uint64_t>::max()};

// Two lanes from the first byte on, in blocks of the given size.
TStreamOptions TwoLanes(std::size_t blockBytes) {
    return {1, blockBytes};
}

bool SameSession(const TStatSessionDesc& a, const TStatSessionDesc& b) {
    // Bit for bit: the times are compared exactly everywhere else.
    return std::memcmp(&a.Begin, &b.Begin, sizeof a.Begin) == 0 &&
           std::memcmp(&a.End, &b.End, sizeof a.End) == 0 && a.ElapsedSeconds == b.ElapsedSeconds &&
           a.ActiveSeconds == b.ActiveSeconds && a.TypedCharacters == b.TypedCharacters &&
           a.ExecutedCommands == b.ExecutedCommands;
}

void ExpectSameSessions(const TStatLog& store, const std::vector<TStatSessionDesc>& streamed) {
    ASSERT_EQ(static_cast<std::int64_t>(streamed.size()), store.Count());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < streamed.size(); ++i)
        differing += SameSession(store.Sessions()[i], streamed[i]) ? 0 : 1;
    EXPECT_EQ(differing, 0U);
}

// Collects what a sink is handed: the consumed sessions in order, and which lanes prepared and
// consumed blocks.
class TRecordingSink final : public TSessionSink {
public:
    void Prepare(std::size_t lane, std::span<const TStatSessionDesc> sessions,
                 const TLabelTable&) override {
        const std::lock_guard lock(m_mutex);
        m_prepared += sessions.size();
        m_lanes.insert(lane);
    }
    void Consume(std::size_t lane, std::span<const TStatSessionDesc> sessions,
                 const TLabelTable&) override {
        ASSERT_LT(lane, kLanes);
        m_sessions.insert(m_sessions.end(), sessions.begin(), sessions.end());
    }

    std::vector<TStatSessionDesc> m_sessions;
    std::size_t m_prepared = 0;
    std::set<std::size_t> m_lanes;
    std::mutex m_mutex;
};

std::vector<TStatSessionDesc> StreamFile(const std::string& path, std::string_view commandLine,
                                         const TStreamOptions& options) {
    TRecordingSink sink;
    EXPECT_EQ(StreamLogFile(path, commandLine, sink, options), TLoadStatus::Loaded);
    return std::move(sink.m_sessions);
}

std::vector<TStatSessionDesc> StreamText(std::string_view text, std::string_view commandLine,
                                         const TStreamOptions& options) {
    TRecordingSink sink;
    EXPECT_EQ(StreamLogText(text, commandLine, sink, options), TLoadStatus::Loaded);
    return std::move(sink.m_sessions);
}

std::string GeneratedLog(std::int64_t lines, bool crlf) {
    TGenLogOptions options;
    options.Lines = lines;
    options.Seed = static_cast<std::uint64_t>(lines);
    options.Crlf = crlf;
    options.Comments = 0.05;
    options.Invalid = 0.05;
    EXPECT_EQ(CompleteGenLogOptions(options), "");
    return GenerateLogText(options);
}

// Realistic logs with comments, malformed and long lines, CRLF, in a zone with daylight saving,
// from files and from memory, with a command line of its own and one whose begin the log holds:
// each size and block size puts the blocks' borders elsewhere.
TEST(SessionStreamTest, TwoLanesHandOnTheSessionsOfTheStore) {
    const TimeZoneScope zone("Europe/Berlin");
    const TempFolder folder;
    for (const std::int64_t lines : {1, 2, 3, 17, 1000, 150'000}) {
        for (const bool crlf : {false, true}) {
            const std::string text = GeneratedLog(lines, crlf);
            const std::string path = folder.Write("stats.log", text);
            const std::string firstLine = text.substr(0, text.find_first_of("\r\n"));
            for (const std::string& commandLine : {std::string("946684800,946688400,1,2,3"),
                                                   firstLine, std::string("not a session")}) {
                const TStatLog store(path, commandLine);
                for (const TStreamOptions& options :
                     {kOneLane, TwoLanes(1), TwoLanes(37), TwoLanes(4096), TwoLanes(1 << 20)}) {
                    if (text.size() / options.BlockBytes > 2000)
                        continue; // every block passes a turn between the threads: keep it quick
                    SCOPED_TRACE(testing::Message()
                                 << lines << " lines, crlf " << crlf << ", blocks of "
                                 << options.BlockBytes << ", command line " << commandLine);
                    ExpectSameSessions(store, StreamFile(path, commandLine, options));
                    ExpectSameSessions(store, StreamText(text, commandLine, options));
                }
            }
        }
    }
}

// The sessions of a log by the line rules, one line at a time, with the plain record reading.
std::vector<TStatSessionDesc> LineByLine(std::string_view text) {
    std::vector<TStatSessionDesc> sessions;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t lf = text.find('\n', start);
        const std::size_t stop = lf == std::string_view::npos ? text.size() : lf;
        std::string_view line =
            text.substr(start, std::min(stop - start, TStatLog::kMaxLineLength));
        start = stop + 1;
        line = line.substr(0, line.find('\0'));
        while (!line.empty() && std::strchr(" \t\n\v\f\r", line.front()) != nullptr)
            line.remove_prefix(1);
        if (line.empty() || line.front() == ';')
            continue;
        if (const TStatSessionDesc session(line); session.IsValid())
            sessions.push_back(session);
    }
    return sessions;
}

// Usual lines are taken straight from the reader's buffer, the others line by line: the
// stream hands on what a reading of one line at a time gives, on every mix of them.
TEST(SessionStreamTest, StreamHandsOnTheSessionsOfALineByLineReading) {
    const TimeZoneScope zone("America/New_York");
    const TempFolder folder;
    for (const bool crlf : {false, true}) {
        std::string text = GeneratedLog(30'000, crlf);
        text += "1420071711,1420071991,41,21,141 trailing\n1420071711,1420071991,41,21\n"
                "1420071711,1420071991,41,21,141"; // the last line without its line feed
        const std::vector<TStatSessionDesc> expected = LineByLine(text);
        const std::string path = folder.Write("stats.log", text);
        for (const std::vector<TStatSessionDesc>& streamed :
             {StreamFile(path, "", kOneLane), StreamFile(path, "", TwoLanes(4096)),
              StreamText(text, "", kOneLane)}) {
            ASSERT_EQ(streamed.size(), expected.size()) << crlf;
            std::size_t differing = 0;
            for (std::size_t i = 0; i < expected.size(); ++i)
                differing += SameSession(streamed[i], expected[i]) ? 0 : 1;
            EXPECT_EQ(differing, 0U) << crlf;
        }
    }
}

// The edges a reader can get wrong where blocks meet: a line cut at 1022 characters, a NUL, a
// last line without a line feed, blank lines, and the earliest session in a later block.
TEST(SessionStreamTest, LineRulesHoldAcrossBlockBorders) {
    const TimeZoneScope zone("UTC");
    const TempFolder folder;
    const std::string late = "1600000000,1600003600,1,1,1\n";
    const std::string early = "1000000000,1000003600,2,2,2\n";
    const std::string longLine = late.substr(0, late.size() - 1) + std::string(5000, '7') + "\n";
    const std::string withNul = std::string("1600000000,16000\0"
                                            "03600,3,3,3\n",
                                            28);
    const std::string texts[] = {
        late + late + early + early,
        longLine + longLine + early,
        late + withNul + withNul + early,
        late + late + late + "1000000000,1000000001,4,4,4", // no final line feed
        std::string(3000, '\n') + early,
        "",
        "\n",
    };
    for (const std::string& text : texts) {
        const std::string path = folder.Write("stats.log", text);
        const TStatLog store(path, "");
        for (const std::size_t blockBytes : {1, 2, 27, 28, 29, 1024, 5000}) {
            SCOPED_TRACE(testing::Message() << text.size() << " bytes, blocks of " << blockBytes);
            ExpectSameSessions(store, StreamFile(path, "", TwoLanes(blockBytes)));
        }
    }
}

// Every session reaches Prepare on some lane and Consume in file order, the command line's last.
TEST(SessionStreamTest, SinkSeesEverySessionPreparedAndConsumedInOrder) {
    const TimeZoneScope zone("UTC");
    std::string text;
    for (int i = 0; i < 20'000; ++i)
        text += std::to_string(1'000'000'000 + i) + ",1600000000,0,0," + std::to_string(i) + "\n";
    TRecordingSink sink;
    EXPECT_EQ(StreamLogText(text, "946684800,946688400,0,0,-1", sink, TwoLanes(4096)),
              TLoadStatus::Loaded);
    ASSERT_EQ(sink.m_sessions.size(), 20'001U);
    EXPECT_EQ(sink.m_prepared, 20'001U);
    std::size_t misplaced = 0;
    for (std::size_t i = 0; i < 20'000; ++i)
        misplaced += sink.m_sessions[i].ActiveSeconds == static_cast<std::int32_t>(i) ? 0 : 1;
    EXPECT_EQ(misplaced, 0U);
    EXPECT_EQ(sink.m_sessions.back().ActiveSeconds, -1);
    EXPECT_LT(*sink.m_lanes.rbegin(), TSessionSink::kLanes);
}

// A sink that fails in the block holding a given session: the blocks before it are consumed,
// none after it, and the command line is not read.
class TFailingSink final : public TSessionSink {
public:
    TFailingSink(std::int32_t failAt, bool inPrepare, bool outOfMemory)
        : m_failAt(failAt), m_inPrepare(inPrepare), m_outOfMemory(outOfMemory) {}

    void Prepare(std::size_t, std::span<const TStatSessionDesc> sessions,
                 const TLabelTable&) override {
        if (m_inPrepare)
            FailIfHeld(sessions);
    }
    void Consume(std::size_t, std::span<const TStatSessionDesc> sessions,
                 const TLabelTable&) override {
        if (!m_inPrepare)
            FailIfHeld(sessions);
        for (const TStatSessionDesc& session : sessions)
            m_consumed.push_back(session.ActiveSeconds);
    }

    std::vector<std::int32_t> m_consumed;

private:
    void FailIfHeld(std::span<const TStatSessionDesc> sessions) const {
        for (const TStatSessionDesc& session : sessions) {
            if (session.ActiveSeconds != m_failAt)
                continue;
            if (m_outOfMemory)
                throw std::bad_alloc();
            throw std::runtime_error("sink failed");
        }
    }

    std::int32_t m_failAt;
    bool m_inPrepare;
    bool m_outOfMemory;
};

TEST(SessionStreamTest, FailureStopsAfterTheBlocksBeforeIt) {
    const TimeZoneScope zone("UTC");
    std::string text;
    for (int i = 0; i < 50'000; ++i)
        text += "1600000000,1600000001,0,0," + std::to_string(i) + "\n";
    for (const TStreamOptions& options : {kOneLane, TwoLanes(512)}) {
        for (const bool inPrepare : {false, true}) {
            TFailingSink outOfMemory(40'000, inPrepare, true);
            EXPECT_EQ(StreamLogText(text, "1600000000,1600000001,0,0,-1", outOfMemory, options),
                      TLoadStatus::OutOfMemory);
            // A prefix of the log, up to the failing block, without the command line.
            ASSERT_LE(outOfMemory.m_consumed.size(), 40'000U);
            EXPECT_GT(outOfMemory.m_consumed.size(), 30'000U);
            for (std::size_t i = 0; i < outOfMemory.m_consumed.size(); ++i)
                ASSERT_EQ(outOfMemory.m_consumed[i], static_cast<std::int32_t>(i));

            TFailingSink failing(40'000, inPrepare, false);
            EXPECT_THROW(StreamLogText(text, "", failing, options), std::runtime_error);
            EXPECT_LE(failing.m_consumed.size(), 40'000U);
        }
    }
}

TEST(SessionStreamTest, FileThatCannotBeOpenedConsumesNothing) {
    TRecordingSink sink;
    EXPECT_EQ(StreamLogFile("/nonexistent/stats.log", "946684800,946688400,1,2,3", sink),
              TLoadStatus::CannotOpen);
    EXPECT_TRUE(sink.m_sessions.empty());
}

} // namespace
} // namespace qel
