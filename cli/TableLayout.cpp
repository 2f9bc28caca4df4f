#include "cli/TableLayout.h"

#include "report/CsvText.h"

namespace qel {

namespace {

// The rows after the sessions.
template <typename Each>
void ForEachSummaryRow(const TReportSummary& summary, Each&& each) {
    TReportRowTexts texts;
    for (std::int64_t row = 1; row <= TReportTable::kSummaryRowCount; ++row) {
        RenderSummaryRow(row, summary, texts);
        each(texts);
    }
}

} // namespace

void TTableLayout::WidenToFixedRows(TColumnWidths& widths, const TReportSummary& summary) const {
    TReportRowTexts header;
    RenderHeaderRow(header);
    WidenColumns(widths, header);
    ForEachSummaryRow(summary,
                      [&widths](const TReportRowTexts& texts) { WidenColumns(widths, texts); });
}

void TTableLayout::AppendHead(std::string& out, const TReportPeriod& period,
                              const TColumnWidths& widths) const {
    if (m_format == TOutputFormat::Json) {
        AppendJsonPeriod(out, period);
        if (m_withSessions)
            out += kJsonSessionsOpen;
        return;
    }
    TReportRowTexts header;
    RenderHeaderRow(header);
    if (m_format == TOutputFormat::Csv)
        AppendCsvRecord(out, header);
    else
        AppendTextRow(out, header, widths);
}

void TTableLayout::AppendSession(std::string& out, const TStatSessionDesc& session,
                                 const TReportRowTexts& texts, const TColumnWidths& widths) const {
    switch (m_format) {
    case TOutputFormat::Csv:
        AppendCsvRecord(out, texts);
        break;
    case TOutputFormat::Text:
        AppendTextRow(out, texts, widths);
        break;
    case TOutputFormat::Json:
        AppendJsonSession(out, session, texts);
        break;
    }
}

std::string_view TTableLayout::FirstRow(std::string_view rows) const {
    if (m_format == TOutputFormat::Json)
        rows.remove_prefix(kJsonSessionSeparator.size());
    return rows;
}

void TTableLayout::AppendTail(std::string& out, const TReportSummary& summary, bool anySession,
                              const TColumnWidths& widths) const {
    switch (m_format) {
    case TOutputFormat::Json:
        if (m_withSessions)
            out += JsonSessionsClose(anySession);
        AppendJsonSummary(out, summary);
        break;
    case TOutputFormat::Csv:
        ForEachSummaryRow(summary,
                          [&out](const TReportRowTexts& texts) { AppendCsvRecord(out, texts); });
        break;
    case TOutputFormat::Text:
        ForEachSummaryRow(summary, [&out, &widths](const TReportRowTexts& texts) {
            AppendTextRow(out, texts, widths);
        });
        break;
    }
}

} // namespace qel
