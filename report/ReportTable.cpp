/*
 * Maps grid rows to store records and renders single cells. The constructor and CarryOn both go
 * through ReadFromStable, which calls AddRows for the stable records and then for the rest, and
 * keeps the state between the two as the point to return to. AddRows extends the runs, the row
 * count and the summary together, and Session searches the runs to get from a row back to its
 * record.
 */
#include "report/ReportTable.h"

#include "report/CellText.h"
#include "report/ReportSummary.h"

#include <algorithm>
#include <cassert>

namespace qel {

namespace {

// Rows below the sessions, counted from the first row after the last session.
enum TSummaryRow : std::int64_t {
    RowBlankAfterSessions = 1,
    RowTotal = 2,
    RowAverage = 3,
    RowMax = 4,
    RowBlankAfterMax = 5,
    RowSessions = 6,
    RowBlankLast = 7,
};

// The column of a measure's figures; kReportColumnCount for a measure without one.
constexpr int ColumnOf(std::size_t slot) {
    // The measure at index 0 of kColumnMeasureSlots gets column 3, the first after the date, begin
    // and end.
    for (std::size_t i = 0; i < kColumnMeasureCount; ++i)
        if (kColumnMeasureSlots[i] == slot)
            return kReportTimeColumnCount + static_cast<int>(i);
    return kReportColumnCount;
}

} // namespace

std::string TReportTable::SummaryCell(int column, std::int64_t summaryRow,
                                      const TReportSummary& summary) {
    if (summaryRow == RowSessions) {
        if (column == 0)
            return QEL_TRANSLATE_NOOP("ReportTable", "Sessions:");
        return column == 1 ? std::to_string(summary.Count()) : std::string();
    }
    // The blank rows end here, as does a number outside 1 to 7.
    if (summaryRow != RowTotal && summaryRow != RowAverage && summaryRow != RowMax)
        return {};
    if (column == 0) {
        if (summaryRow == RowTotal)
            return QEL_TRANSLATE_NOOP("ReportTable", "Total:");
        if (summaryRow == RowAverage)
            return QEL_TRANSLATE_NOOP("ReportTable", "Average:");
        return QEL_TRANSLATE_NOOP("ReportTable", "Max:");
    }
    // The Begin and End columns have no figures in the summary rows.
    if (column < kReportTimeColumnCount || column >= kReportColumnCount)
        return {};
    const std::size_t slot =
        kColumnMeasureSlots[static_cast<std::size_t>(column - kReportTimeColumnCount)];
    // Max is the default; Total and Average replace it below.
    std::int64_t figure = summary.Maxima[slot];
    if (summaryRow == RowTotal)
        figure = summary.Totals[slot];
    else if (summaryRow == RowAverage)
        figure = summary.Average(slot);
    std::string text;
    AppendFigure(text, kMeasures[slot].Unit, figure);
    return text;
}

// The stable counts start at 0, so this first reading covers the whole store. The table keeps a
// pointer to the log, which must outlive it.
TReportTable::TReportTable(const TStatLog& log, const TReportPeriod& period)
    : m_log(&log), m_period(period) {
    ReadFromStable();
}

void TReportTable::CarryOn() {
    if (m_log->StableCount() < m_stableCount) {
        m_stableCount = 0; // not the store read before: read it whole
        // With 0 stable rows the loop below drops every run, as each FirstRow is at least 0.
        m_stableRows = 0;
        m_stableSummary = {};
    }
    // The rows after the stable ones go, with the runs that begin among them.
    while (!m_runs.empty() && m_runs.back().FirstRow >= m_stableRows)
        m_runs.pop_back();
    // A run that begins before this row but went on past it needs no trimming, since the last
    // run's length follows from m_sessionCount.
    m_sessionCount = m_stableRows;
    m_summary = m_stableSummary;
    ReadFromStable();
}

// Starts from the same point as CarryOn, including its fall back to 0, but only counts and leaves
// the runs and sums alone.
std::int64_t TReportTable::SessionCountAfterCarryOn() const {
    std::size_t from = m_stableCount;
    std::size_t rows = m_stableRows;
    if (m_log->StableCount() < m_stableCount) {
        from = 0;
        rows = 0;
    }
    m_log->Sessions().ForEachRunIn(
        from, m_log->Sessions().size(), [&](const TStatSessionDesc* first, std::size_t count) {
            for (const TStatSessionDesc* s = first; s != first + count; ++s)
                rows += m_period.Contains(s->Begin) ? 1 : 0;
        });
    return static_cast<std::int64_t>(rows);
}

void TReportTable::ReadFromStable() {
    const std::size_t stable = m_log->StableCount();
    // The order matters: the stable rows and sums must be saved after this call and before the
    // next one adds the later records. With 100 stable records of 103, all in the period,
    // m_stableRows is 100 and m_sessionCount ends at 103.
    AddRows(m_stableCount, stable);
    m_stableCount = stable;
    m_stableRows = m_sessionCount;
    m_stableSummary = m_summary;
    AddRows(stable, m_log->Sessions().size());
}

void TReportTable::AddRows(std::size_t from, std::size_t to) {
    // Only the sessions that may begin in the period are looked at: those before them are
    // not shown, so a run never goes on across them.
    const TIndexRange may = m_log->MayBeginIn(m_period.Begin, m_period.End).Within(from, to);
    from = may.First;
    to = may.Last;
    // The store index the last run would show next.
    std::size_t next =
        m_runs.empty() ? 0 : m_runs.back().FirstIndex + (m_sessionCount - m_runs.back().FirstRow);
    // A run begun by an earlier call goes on only if the reading resumes right behind it. A last
    // run with FirstIndex 5 and 3 rows has next 8, so from 8 extends it and from 9 starts a new
    // one.
    bool extends = !m_runs.empty() && next == from;
    std::size_t index = from;
    m_log->Sessions().ForEachRunIn(from, to, [&](const TStatSessionDesc* first, std::size_t count) {
        for (const TStatSessionDesc* s = first; s != first + count; ++s, ++index) {
            const bool shown = m_period.Contains(s->Begin);
            if (shown) {
                if (!extends)
                    m_runs.push_back({m_sessionCount, index});
                ++m_sessionCount;
                AddToSummary(m_summary, *s);
            }
            // A record outside the period ends the run. If only record 2 of records 0 to 4 is
            // outside, the runs are {0, 0} and {2, 3}.
            extends = shown;
        }
    });
}

const TStatSessionDesc& TReportTable::Session(std::int64_t i) const {
    assert(i >= 0 && i < SessionCount());
    const auto row = static_cast<std::size_t>(i);
    // The last run that begins at or before the row.
    const auto after =
        std::upper_bound(m_runs.begin(), m_runs.end(), row,
                         [](std::size_t r, const TRowRun& run) { return r < run.FirstRow; });
    // The first run has FirstRow 0, so for a valid row upper_bound never returns begin() and after
    // - 1 exists. With the runs {0, 0} and {2, 3}, row 3 falls in the second and gives record 3 +
    // (3 - 2) = 4.
    const TRowRun& run = *(after - 1);
    return m_log->Sessions()[run.FirstIndex + (row - run.FirstRow)];
}

std::string TReportTable::Cell(int column, std::int64_t row, const TLocaleFormat& locale) const {
    // A position outside the grid gives an empty text, which also keeps Session within its
    // precondition.
    if (column < 0 || column >= kReportColumnCount || row < 0 || row >= RowCount())
        return {};
    if (row == 0)
        return std::string(kReportHeaders[static_cast<std::size_t>(column)]);
    if (row <= SessionCount())
        return SessionCell(column, Session(row - 1), locale);
    return SummaryCell(column, row - SessionCount(), m_summary);
}

std::string TReportTable::SessionCell(int column, const TStatSessionDesc& session,
                                      const TLocaleFormat& locale) {
    switch (column) {
    case 0:
        return locale.DateToStr(session.Begin);
    case 1:
        return locale.TimeToStr(session.Begin);
    case 2:
        return locale.TimeToStr(session.End);
    default:
        break;
    }
    // Unrolled over the measure table, so that each column's amount is a constant call.
    std::string text;
    ForEachMeasureSlot([&]<std::size_t I>() {
        constexpr int measureColumn = ColumnOf(I);
        // A measure without a column is dropped at compile time, so its amount is not called here.
        if constexpr (measureColumn < kReportColumnCount) {
            constexpr auto amount = kMeasures[I].Amount;
            if (column == measureColumn)
                AppendFigure(text, kMeasures[I].Unit, amount(session));
        }
    });
    // Still empty when the column is not one of the table's.
    return text;
}

} // namespace qel
