// Loading when memory runs out: a program of its own, since it replaces the global allocation
// functions.
#include "log/StatLog.h"
#include "tests/log/LargeAllocationLimit.h"
#include "tests/log/TempFile.h"
#include "tests/log/TimeZoneScope.h"

#include <gtest/gtest.h>
#include <string>

namespace qel {
namespace {

using test::LargeAllocationLimit;
using test::TempFolder;
using test::TimeZoneScope;

constexpr std::size_t kSessions = 2 * TStatSessionCont::kChunkSize + 100;

std::string ManySessions() {
    std::string text;
    for (std::size_t i = 0; i < kSessions; ++i)
        text += "946684800,946688400,0,0," + std::to_string(i) + "\n";
    return text;
}

void ExpectIntactPrefix(const TStatLog& log, std::size_t count) {
    ASSERT_EQ(log.Count(), static_cast<std::int64_t>(count));
    std::size_t i = 0;
    for (const TStatSessionDesc& session : log.Sessions())
        ASSERT_EQ(session.ActiveSeconds, static_cast<std::int32_t>(i++));
}

TEST(StatLogMemoryTest, FailedChunkKeepsWhatWasRead) {
    const TimeZoneScope zone("UTC");
    const std::string text = ManySessions();
    const LargeAllocationLimit limit(2);
    const TStatLog log = TStatLog::FromText(text, "946684800,946688400,0,0,1");
    EXPECT_EQ(log.Status(), TLoadStatus::OutOfMemory);
    ExpectIntactPrefix(log, 2 * TStatSessionCont::kChunkSize);
}

TEST(StatLogMemoryTest, FailedChunkWhileReadingAFileKeepsWhatWasRead) {
    const TimeZoneScope zone("UTC");
    const TempFolder folder;
    const std::string path = folder.Write("stats.log", ManySessions());
    for (const long chunks : {0L, 1L}) {
        const LargeAllocationLimit limit(chunks);
        const TStatLog log(path, "946684800,946688400,0,0,1");
        EXPECT_EQ(log.Status(), TLoadStatus::OutOfMemory);
        ExpectIntactPrefix(log, static_cast<std::size_t>(chunks) * TStatSessionCont::kChunkSize);
    }
    const TStatLog log(path, "");
    EXPECT_EQ(log.Status(), TLoadStatus::Loaded);
    ExpectIntactPrefix(log, kSessions);
}

} // namespace
} // namespace qel
