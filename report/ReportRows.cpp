/*
 * Turns a grid row number into its texts by sending it to the header, session or summary renderer.
 * The caller's array is overwritten in full each time, so it can be reused from row to row.
 */
#include "report/ReportRows.h"

namespace qel {

void TSessionRowRenderer::operator()(const TStatSessionDesc& session, TReportRowTexts& texts) {
    // Column 0 comes from the cached date, so the loop starts at 1.
    texts[0] = DateText(session.Begin);
    for (int column = 1; column < kReportColumnCount; ++column)
        texts[static_cast<std::size_t>(column)] =
            TReportTable::SessionCell(column, session, m_locale);
}

const std::string& TSessionRowRenderer::DateText(DateTime begin) {
    // The day as the date's rendering sees it, rounded to the millisecond first.
    const std::int64_t day = DayNumber(begin + 0.5 / static_cast<double>(kMillisecondsPerDay));
    // The empty text marks a cache not yet filled, whatever day m_cachedDay starts with.
    if (day != m_cachedDay || m_cachedDate.empty()) {
        m_cachedDay = day;
        m_cachedDate = m_locale.DateToStr(begin);
    }
    return m_cachedDate;
}

void RenderHeaderRow(TReportRowTexts& texts) {
    for (std::size_t column = 0; column < texts.size(); ++column)
        texts[column] = kReportHeaders[column];
}

void RenderSummaryRow(std::int64_t summaryRow, const TReportSummary& summary,
                      TReportRowTexts& texts) {
    for (int column = 0; column < kReportColumnCount; ++column)
        texts[static_cast<std::size_t>(column)] =
            TReportTable::SummaryCell(column, summaryRow, summary);
}

// With 2 sessions, grid rows 1 and 2 show sessions 0 and 1, and grid row 3 is summary row 1.
void TReportRowRenderer::operator()(std::int64_t row, TReportRowTexts& texts) {
    if (row == 0)
        RenderHeaderRow(texts);
    else if (row <= m_table.SessionCount())
        m_sessionRows(m_table.Session(row - 1), texts);
    else
        RenderSummaryRow(row - m_table.SessionCount(), m_table.Summary(), texts);
}

} // namespace qel
