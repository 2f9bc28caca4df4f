#include "report/ReportRows.h"

namespace qel {

void TReportRowRenderer::operator()(std::int64_t row, TReportRowTexts& texts) {
    if (row < 1 || row > m_table.SessionCount()) {
        for (int column = 0; column < kReportColumnCount; ++column)
            texts[static_cast<std::size_t>(column)] = m_table.Cell(column, row, m_locale);
        return;
    }
    const TStatSessionDesc& session = m_table.Session(row - 1);
    texts[0] = DateText(session.Begin);
    for (int column = 1; column < kReportColumnCount; ++column)
        texts[static_cast<std::size_t>(column)] =
            TReportTable::SessionCell(column, session, m_locale);
}

const std::string& TReportRowRenderer::DateText(DateTime begin) {
    // The day as the date's rendering sees it, rounded to the millisecond first.
    const std::int64_t day = DayNumber(begin + 0.5 / static_cast<double>(kMillisecondsPerDay));
    if (day != m_cachedDay || m_cachedDate.empty()) {
        m_cachedDay = day;
        m_cachedDate = m_locale.DateToStr(begin);
    }
    return m_cachedDate;
}

} // namespace qel
