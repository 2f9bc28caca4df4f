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

} // namespace

std::string TReportTable::SummaryCell(int column, std::int64_t summaryRow,
                                      const TReportSummary& summary) {
    struct TFigures {
        std::int64_t SessionSeconds, ActiveSeconds, Characters, Commands;
    };
    TFigures figures{};
    std::string_view caption;
    switch (summaryRow) {
    case RowTotal:
        caption = "Total:";
        figures = {summary.TotalSessionSeconds, summary.TotalActiveSeconds, summary.TotalCharacters,
                   summary.TotalCommands};
        break;
    case RowAverage:
        caption = "Average:";
        figures = {summary.AverageSessionSeconds(), summary.AverageActiveSeconds(),
                   summary.AverageCharacters(), summary.AverageCommands()};
        break;
    case RowMax:
        caption = "Max:";
        figures = {summary.MaxSessionSeconds, summary.MaxActiveSeconds, summary.MaxCharacters,
                   summary.MaxCommands};
        break;
    case RowSessions:
        if (column == 0)
            return "Sessions:";
        return column == 1 ? std::to_string(summary.Count) : std::string();
    default:
        return {};
    }
    std::string text;
    switch (column) {
    case 0:
        text = caption;
        break;
    case 3:
        AppendHms(text, figures.SessionSeconds);
        break;
    case 4:
        AppendHms(text, figures.ActiveSeconds);
        break;
    case 5:
        AppendCount(text, figures.Characters);
        break;
    case 6:
        AppendCount(text, figures.Commands);
        break;
    default:
        break;
    }
    return text;
}

TReportTable::TReportTable(const TStatLog& log, const TReportPeriod& period)
    : m_log(&log), m_period(period) {
    std::uint32_t index = 0;
    bool previousShown = false;
    log.Sessions().ForEachRun([&](const TStatSessionDesc* first, std::size_t count) {
        for (const TStatSessionDesc* s = first; s != first + count; ++s, ++index) {
            const bool shown = period.Contains(s->Begin);
            if (shown) {
                if (!previousShown)
                    m_runs.push_back({static_cast<std::uint32_t>(m_sessionCount), index});
                ++m_sessionCount;
                AddToSummary(m_summary, *s);
            }
            previousShown = shown;
        }
    });
}

const TStatSessionDesc& TReportTable::Session(std::int64_t i) const {
    assert(i >= 0 && i < SessionCount());
    const auto row = static_cast<std::uint32_t>(i);
    // The last run that begins at or before the row.
    const auto after =
        std::upper_bound(m_runs.begin(), m_runs.end(), row,
                         [](std::uint32_t r, const TRowRun& run) { return r < run.FirstRow; });
    const TRowRun& run = *(after - 1);
    return m_log->Sessions()[run.FirstIndex + (row - run.FirstRow)];
}

std::string TReportTable::Cell(int column, std::int64_t row, const TLocaleFormat& locale) const {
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
    std::string text;
    switch (column) {
    case 3:
        AppendHms(text, SessionSeconds(session));
        break;
    case 4:
        AppendHms(text, session.ActiveSeconds);
        break;
    case 5:
        AppendCount(text, session.TypedCharacters);
        break;
    case 6:
        AppendCount(text, session.ExecutedCommands);
        break;
    default:
        break;
    }
    return text;
}

} // namespace qel
