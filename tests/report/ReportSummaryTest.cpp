// The summary and the table's layout as the measure table defines them: the unrolled sums
// against each row's amount summed plainly, the merge of parts against the whole, and the
// columns and insight figures in the order every output writes them.
#include "report/ReportSummary.h"

#include "report/PeriodInsights.h"
#include "report/ReportTable.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace qel {
namespace {

TStatSessionDesc Session(std::int64_t seconds, std::int32_t active, std::int32_t characters,
                         std::int32_t commands) {
    TStatSessionDesc session;
    session.ElapsedSeconds = seconds;
    session.ActiveSeconds = active;
    session.TypedCharacters = characters;
    session.ExecutedCommands = commands;
    return session;
}

// Negative amounts (a log may hold them) subtract from the totals and never become a maximum.
const std::vector<TStatSessionDesc> kSessions = {
    Session(3600, 1800, 120, 4), Session(0, 0, 0, 0),           Session(-5, -7, -100, -2),
    Session(7200, 600, 9, 30),   Session(60, 60, 2'000'000, 1), Session(1, 1, 1, 1),
};

// The plain reading of the table: each row's amount through its function, one row at a time.
TReportSummary PlainSummary(const std::vector<TStatSessionDesc>& sessions) {
    TReportSummary summary;
    for (const TStatSessionDesc& session : sessions)
        for (std::size_t slot = 0; slot < kMeasureCount; ++slot) {
            const TMeasureDesc& row = kMeasures[slot];
            if (row.Amount == nullptr)
                continue;
            summary.Totals[slot] += row.Amount(session);
            if (HasColumn(row))
                summary.Maxima[slot] = std::max(summary.Maxima[slot], row.Amount(session));
        }
    return summary;
}

TEST(ReportSummary, UnrolledSumsAreEachRowsAmountSummed) {
    TReportSummary summary;
    for (const TStatSessionDesc& session : kSessions)
        AddToSummary(summary, session);
    EXPECT_EQ(summary, PlainSummary(kSessions));
    EXPECT_EQ(summary.Count(), 6);
    EXPECT_EQ(summary.Totals[MeasureSlot(MeasureTime)], 3600 + 7200 + 60 + 1 - 5);
    EXPECT_EQ(summary.Maxima[MeasureSlot(MeasureCharacters)], 2'000'000);
    // The session count has no column, so no maximum; inactive time is no sum of sessions.
    EXPECT_EQ(summary.Maxima[kSessionsSlot], 0);
    EXPECT_EQ(summary.Totals[MeasureSlot(MeasureInactiveTime)], 0);
    // Averages truncate toward zero: (120 + 9 + 2,000,000 + 1 - 100) / 6.
    EXPECT_EQ(summary.Average(MeasureSlot(MeasureCharacters)), 333'338);
    EXPECT_EQ(TReportSummary{}.Average(MeasureSlot(MeasureTime)), 0);

    // The insights add the same totals.
    TMeasureTotals totals{};
    for (const TStatSessionDesc& session : kSessions)
        AddSession(totals, session);
    EXPECT_EQ(totals, summary.Totals);
}

TEST(ReportSummary, MergedPartsGiveTheWhole) {
    for (std::size_t split = 0; split <= kSessions.size(); ++split) {
        TReportSummary first;
        TReportSummary second;
        for (std::size_t i = 0; i < kSessions.size(); ++i)
            AddToSummary(i < split ? first : second, kSessions[i]);
        MergeSummaries(second, first);
        EXPECT_EQ(second, PlainSummary(kSessions)) << "split at " << split;
    }
}

// The order that the window's table, CSV, clipboard, JSON and the insights write.
TEST(ReportSummary, ColumnsAndInsightFiguresComeFromTheMeasureTable) {
    const std::array<std::string_view, 7> headers = {
        "Date", "Begin", "End", "Session Time", "Active Time", "Characters", "Commands"};
    EXPECT_EQ(std::vector<std::string_view>(kReportHeaders.begin(), kReportHeaders.end()),
              std::vector<std::string_view>(headers.begin(), headers.end()));

    std::vector<std::string_view> keys;
    std::vector<std::string_view> labels;
    for (const TInsightFigureDesc& figure : kInsightFigures) {
        keys.push_back(figure.Key);
        labels.push_back(figure.Label);
    }
    EXPECT_EQ(keys,
              (std::vector<std::string_view>{"sessions", "sessionSeconds", "activeSeconds",
                                             "typedCharacters", "executedCommands", "activeDays"}));
    EXPECT_EQ(labels, (std::vector<std::string_view>{"Sessions", "Time", "Active time",
                                                     "Characters", "Commands", "Active days"}));
    EXPECT_EQ(kInsightFigures[1].Unit, TMeasureUnit::Seconds);
    EXPECT_EQ(kInsightFigures[3].Unit, TMeasureUnit::Count);
}

} // namespace
} // namespace qel
