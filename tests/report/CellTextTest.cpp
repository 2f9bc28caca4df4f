/*
 * Checks the functions that append durations and counts to a text that already exists. Durations
 * are compared with FormatHms and counts with std::to_string, so no expected texts are written out
 * here.
 */
#include "report/CellText.h"

#include "time/DateTime.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace qel {
namespace {

// The table appends durations to a row buffer; they must read exactly as FormatHms does.
TEST(CellText, DurationsReadAsFormatHms) {
    // The values lie around the steps to minutes, hours, days and 100 hours, on both sides of
    // zero. The smallest 64-bit value has no positive counterpart, so simply negating it would
    // overflow.
    const std::int64_t values[] = {0,
                                   1,
                                   59,
                                   60,
                                   3599,
                                   3600,
                                   3661,
                                   86399,
                                   90061,
                                   359999,
                                   360000,
                                   -1,
                                   -3661,
                                   -360000,
                                   std::numeric_limits<std::int32_t>::max(),
                                   std::numeric_limits<std::int32_t>::min(),
                                   6'000'000'000,
                                   std::numeric_limits<std::int64_t>::max(),
                                   std::numeric_limits<std::int64_t>::min()};
    for (const std::int64_t seconds : values) {
        // The text starts with a letter to show that AppendHms adds to it and does not replace it.
        std::string text = "x";
        AppendHms(text, seconds);
        EXPECT_EQ(text, "x" + FormatHms(seconds)) << seconds;
    }
}

TEST(CellText, CountsAreSignedDecimals) {
    // 4294967295 would turn into -1 if it were cut to 32 bits.
    const std::int64_t values[] = {0, 7, -1, 4294967295, std::numeric_limits<std::int64_t>::min()};
    for (const std::int64_t value : values) {
        std::string text;
        AppendCount(text, value);
        EXPECT_EQ(text, std::to_string(value));
    }
}

} // namespace
} // namespace qel
