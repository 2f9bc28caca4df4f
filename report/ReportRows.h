// The texts of the session table's rows, as every output of the table renders them: the
// window's export and clipboard, and the report tool's text, CSV and JSON, from a table or from
// sessions streamed while the log is read.
#pragma once

#include "time/LocaleFormat.h"
#include "log/StatSession.h"
#include "report/ReportTable.h"

#include <array>
#include <cstdint>
#include <string>

namespace qel {

using TReportRowTexts = std::array<std::string, kReportColumnCount>;

// Renders session rows; a row's date is rendered once per day, since a period of many sessions
// has few distinct days. One renderer per thread.
class TSessionRowRenderer {
public:
    explicit TSessionRowRenderer(const TLocaleFormat& locale) : m_locale(locale) {}

    void operator()(const TStatSessionDesc& session, TReportRowTexts& texts);

private:
    const std::string& DateText(DateTime begin);

    const TLocaleFormat& m_locale;
    std::int64_t m_cachedDay = -1;
    std::string m_cachedDate;
};

// The header row's texts, and a summary row's (summaryRow 1..7 counts from the row after the
// last session).
void RenderHeaderRow(TReportRowTexts& texts);
void RenderSummaryRow(std::int64_t summaryRow, const TReportSummary& summary,
                      TReportRowTexts& texts);

// Renders rows of one table.
class TReportRowRenderer {
public:
    TReportRowRenderer(const TReportTable& table, const TLocaleFormat& locale)
        : m_table(table), m_sessionRows(locale) {}

    // The texts of grid row 0 (the header) to RowCount() - 1.
    void operator()(std::int64_t row, TReportRowTexts& texts);

private:
    const TReportTable& m_table;
    TSessionRowRenderer m_sessionRows;
};

} // namespace qel
