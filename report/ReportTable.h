// The session table: a header row, one row per session of the period in store order, and
// seven summary rows; its figures' columns are the measure table's. Cell texts are rendered when
// asked for, and the period's sessions are kept as runs of consecutive store records: a log in time
// order gives a period one run, so that a table of millions of rows costs no memory per row.
#pragma once

#include "log/StatLog.h"
#include "measures/Measures.h"
#include "report/ReportPeriod.h"
#include "report/ReportSummary.h"
#include "time/LocaleFormat.h"
#include "time/TextMarker.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

// The date, begin and end, then a column per measure that has one (measures/Measures.h).
inline constexpr int kReportTimeColumnCount = 3;
inline constexpr int kReportColumnCount =
    kReportTimeColumnCount + static_cast<int>(kColumnMeasureCount);
inline constexpr std::array<std::string_view, kReportColumnCount> kReportHeaders = [] {
    std::array<std::string_view, kReportColumnCount> headers = {
        QEL_TRANSLATE_NOOP("ReportTable", "Date"),
        QEL_TRANSLATE_NOOP("ReportTable", "Begin"),
        QEL_TRANSLATE_NOOP("ReportTable", "End"),
    };
    for (std::size_t i = 0; i < kColumnMeasureCount; ++i)
        headers[kReportTimeColumnCount + i] = kMeasures[kColumnMeasureSlots[i]].ColumnHeader;
    return headers;
}();

class TReportTable {
public:
    // The rows below the sessions: blank, "Total:", "Average:", "Max:", blank, "Sessions:", blank.
    static constexpr std::int64_t kSummaryRowCount = 7;

    // Selects the period's sessions and computes the summary in one pass.
    TReportTable(const TStatLog& log, const TReportPeriod& period);

    // Brings the table up to date with its store when that has changed only from its
    // StableCount at the last reading on (an append, a new command line): the rows and sums of
    // the sessions before it are kept, the rest is read again.
    void CarryOn();
    // The number of session rows that CarryOn would give, counted without changing the table.
    std::int64_t SessionCountAfterCarryOn() const;
    // The session rows that CarryOn keeps as they are.
    std::int64_t StableSessionCount() const { return static_cast<std::int64_t>(m_stableRows); }

    // N + 8: the header row, N session rows and seven summary rows.
    std::int64_t RowCount() const { return SessionCount() + 1 + kSummaryRowCount; }
    std::int64_t SessionCount() const { return static_cast<std::int64_t>(m_sessionCount); }
    // The text of a cell; row 0 is the header. Column 0..6, row 0..RowCount()-1.
    std::string Cell(int column, std::int64_t row, const TLocaleFormat& locale) const;
    // The session shown in session row i (0-based, that is grid row i + 1).
    const TStatSessionDesc& Session(std::int64_t i) const;
    const TReportSummary& Summary() const { return m_summary; }
    const TReportPeriod& Period() const { return m_period; }
    const TStatLog& Log() const { return *m_log; }

    // The text of a session row's cell, as Cell gives it for that session's row.
    static std::string SessionCell(int column, const TStatSessionDesc& session,
                                   const TLocaleFormat& locale);
    // The text of a summary row's cell; summaryRow 1..7 counts from the row after the last
    // session.
    static std::string SummaryCell(int column, std::int64_t summaryRow,
                                   const TReportSummary& summary);

private:
    // Session rows from FirstRow on show the store's records from FirstIndex on, up to the
    // next run.
    struct TRowRun {
        std::size_t FirstRow;
        std::size_t FirstIndex;
    };

    // Adds the rows and sums of the period's sessions at store indexes [from, to).
    void AddRows(std::size_t from, std::size_t to);
    // Reads the store from m_stableCount on, remembering where its stable sessions end.
    void ReadFromStable();

    const TStatLog* m_log;
    TReportPeriod m_period;
    std::vector<TRowRun> m_runs; // in row order
    std::size_t m_sessionCount = 0;
    TReportSummary m_summary;
    // The store's stable sessions at the last reading, and their rows and sums.
    std::size_t m_stableCount = 0;
    std::size_t m_stableRows = 0;
    TReportSummary m_stableSummary;
};

} // namespace qel
