#include "cli/TableLayout.h"

#include "cli/TextLanguage.h"
#include "report/CsvText.h"

namespace qel {

namespace {

// The rows after the sessions; language: what a row's texts go through before each.
template <typename Language, typename Each>
void ForEachSummaryRow(const TReportSummary& summary, Language&& language, Each&& each) {
    TReportRowTexts texts;
    for (std::int64_t row = 1; row <= TReportTable::kSummaryRowCount; ++row) {
        RenderSummaryRow(row, summary, texts);
        language(texts);
        each(texts);
    }
}

} // namespace

void TTableLayout::InTextLanguage(TReportRowTexts& texts) const {
    if (m_format != TOutputFormat::Text || m_translations == nullptr)
        return;
    // A number or a duration has no translation and stays as it is.
    for (std::string& text : texts)
        if (!text.empty())
            text = InLanguage(m_translations, "ReportTable", text);
}

void TTableLayout::WidenToFixedRows(TColumnWidths& widths, const TReportSummary& summary) const {
    TReportRowTexts header;
    RenderHeaderRow(header);
    InTextLanguage(header);
    WidenColumns(widths, header);
    ForEachSummaryRow(
        summary, [this](TReportRowTexts& texts) { InTextLanguage(texts); },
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
    InTextLanguage(header);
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
        AppendJsonSession(out, session, texts, m_labels);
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
        ForEachSummaryRow(
            summary, [](TReportRowTexts&) {},
            [&out](const TReportRowTexts& texts) { AppendCsvRecord(out, texts); });
        break;
    case TOutputFormat::Text:
        ForEachSummaryRow(
            summary, [this](TReportRowTexts& texts) { InTextLanguage(texts); },
            [&out, &widths](const TReportRowTexts& texts) { AppendTextRow(out, texts, widths); });
        break;
    }
}

} // namespace qel
