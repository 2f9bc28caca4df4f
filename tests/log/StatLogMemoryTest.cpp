// Loading when memory runs out: each case runs in a child process whose address space is
// limited to a little more than it already uses.
#include "log/LogLineReader.h"
#include "log/StatLog.h"
#include "tests/log/TempFile.h"
#include "tests/support/ProcessMemory.h"
#include "tests/support/TimeZoneScope.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <sys/resource.h>

namespace qel {
namespace {

using test::TempFolder;
using test::TimeZoneScope;

constexpr std::size_t kSessions = 3 * TStatSessionCont::kChunkSize + 100;

std::string ManySessions() {
    std::string text;
    for (std::size_t i = 0; i < kSessions; ++i)
        text += "946684800,946688400,0,0," + std::to_string(i) + "\n";
    return text;
}

long VirtualBytes() {
    return test::StatusBytes("VmSize");
}

constexpr std::size_t kMiB = std::size_t{1} << 20;
// A chunk is mapped with one huge page more, to be aligned, and then trimmed.
constexpr std::size_t kChunkMapping =
    TStatSessionCont::kChunkBytes + TStatSessionCont::kHugePageBytes;
// One thread reads, so that the budget holds one read buffer.
constexpr TStreamOptions kNeverSplit{std::numeric_limits<std::uint64_t>::max()};

// Limits the address space to what is in use plus the given room.
void LimitAddressSpace(std::size_t room) {
    const auto limit = static_cast<rlim_t>(VirtualBytes()) + room;
    const rlimit bounds{limit, limit};
    if (::setrlimit(RLIMIT_AS, &bounds) != 0)
        std::exit(2);
}

// Exit code 0 when the load ran out of memory and kept the first `count` sessions intact.
[[noreturn]] void ExitWithVerdict(const TStatLog& log, std::size_t count) {
    bool intact =
        log.Status() == TLoadStatus::OutOfMemory && log.Count() == static_cast<std::int64_t>(count);
    std::int32_t expected = 0;
    for (const TStatSessionDesc& session : log.Sessions())
        intact = intact && session.ActiveSeconds == expected++;
    std::exit(intact ? 0 : 1);
}

class StatLogMemoryTest : public testing::Test {
protected:
    TimeZoneScope m_zone{"UTC"};
};

TEST_F(StatLogMemoryTest, FromTextKeepsWhatWasRead) {
    const std::string text = ManySessions();
    EXPECT_EXIT(
        {
            LimitAddressSpace(kChunkMapping + kMiB); // one chunk
            ExitWithVerdict(TStatLog::FromText(text, "946684800,946688400,0,0,1"),
                            TStatSessionCont::kChunkSize);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(StatLogMemoryTest, FileKeepsWhatWasRead) {
    const TempFolder folder;
    const std::string path = folder.Write("stats.log", ManySessions());
    EXPECT_EXIT(
        {
            LimitAddressSpace(kMiB); // not even the read buffer
            ExitWithVerdict(TStatLog(path, "", kNeverSplit), 0);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            LimitAddressSpace(TLogLineReader::kDefaultChunkSize + kChunkMapping +
                              kMiB); // the read buffer and one chunk
            ExitWithVerdict(TStatLog(path, "", kNeverSplit), TStatSessionCont::kChunkSize);
        },
        testing::ExitedWithCode(0), "");
    const TStatLog log(path, "");
    EXPECT_EQ(log.Status(), TLoadStatus::Loaded);
    EXPECT_EQ(log.Count(), static_cast<std::int64_t>(kSessions));
}

} // namespace
} // namespace qel
