/*
 * Builds the table as text appended to a string: AppendHead first, then AppendSession per session,
 * then AppendTail. The format chosen at construction decides which row writer a step uses and
 * whether label cells go with the row. For aligned text the widths must be complete before the
 * head is written, so the caller widens them with the session rows and WidenToFixedRows
 * beforehand. No progress is kept between calls: the caller tracks whether a session was written
 * and passes the first JSON session through FirstRow.
 */
#include "cli/TableLayout.h"

#include "cli/TextEscape.h"
#include "cli/TextLanguage.h"
#include "report/CsvText.h"
#include "report/LabelColumns.h"

namespace qel {

namespace {

// The rows after the sessions; language: what a row's texts go through before each.
template <typename Language, typename Each>
void ForEachSummaryRow(const TReportSummary& summary, Language&& language, Each&& each) {
    // The same texts are filled again for the next row, so a callback must not keep references
    // into them. Rows count from 1 because 0 is the header's number in this numbering.
    TReportRowTexts texts;
    for (std::int64_t row = 1; row <= TReportTable::kSummaryRowCount; ++row) {
        RenderSummaryRow(row, summary, texts);
        language(texts);
        each(texts);
    }
}

} // namespace

// Changes the texts in place. It has to run before the widths are measured as well as before the
// row is written, or a longer translation would overrun its column.
void TTableLayout::InTextLanguage(TReportRowTexts& texts) const {
    if (m_format != TOutputFormat::Text || m_translations == nullptr)
        return;
    // A number or a duration has no translation and stays as it is.
    for (std::string& text : texts)
        if (!text.empty())
            text = InLanguage(m_translations, "ReportTable", text);
}

// Fills the caller's texts and returns their address, so the result is valid as long as that
// variable. Null tells the row writers to add no label cells.
const TLabelTexts* TTableLayout::HeaderLabels(TLabelTexts& texts) const {
    if (!m_labelColumns)
        return nullptr;
    for (const TLabelKey key : kLabelKeys) {
        std::string& text = texts[static_cast<std::size_t>(key)];
        text = LabelColumnHeader(key);
        if (m_format == TOutputFormat::Text)
            text = InLanguage(m_translations, "ReportTable", text);
    }
    return &texts;
}

void TTableLayout::LabelTexts(const TStatSessionDesc& session, const TLabelTable& labels,
                              TLabelTexts& texts) const {
    if (!m_labelColumns)
        return;
    for (const TLabelKey key : kLabelKeys) {
        const std::string& value = labels.Value(key, labels.ValueId(session.LabelCombo, key));
        std::string& text = texts[static_cast<std::size_t>(key)];
        // A label value could hold control characters, so it is escaped for the terminal here.
        // Widths have to be measured on this escaped text, since that is what gets printed.
        if (m_format == TOutputFormat::Text)
            text = TerminalText(value);
        else
            text = value;
    }
}

void TTableLayout::WidenToFixedRows(TColumnWidths& widths, const TReportSummary& summary) const {
    TReportRowTexts header;
    RenderHeaderRow(header);
    InTextLanguage(header);
    TLabelTexts headerLabels;
    WidenColumns(widths, header, HeaderLabels(headerLabels));
    // The label cells are left out because a summary row's are empty and could not widen a column.
    ForEachSummaryRow(
        summary, [this](TReportRowTexts& texts) { InTextLanguage(texts); },
        [&widths](const TReportRowTexts& texts) { WidenColumns(widths, texts); });
}

void TTableLayout::AppendHead(std::string& out, const TReportPeriod& period,
                              const TColumnWidths& widths) const {
    if (m_format == TOutputFormat::Json) {
        AppendJsonHead(out, period, m_withSessions);
        return;
    }
    TReportRowTexts header;
    RenderHeaderRow(header);
    InTextLanguage(header);
    TLabelTexts headerLabels;
    if (m_format == TOutputFormat::Csv)
        AppendCsvRow(out, header, HeaderLabels(headerLabels));
    else
        AppendTextRow(out, header, widths, HeaderLabels(headerLabels));
}

void TTableLayout::AppendSession(std::string& out, const TStatSessionDesc& session,
                                 const TReportRowTexts& texts, const TLabelTexts& labelTexts,
                                 const TLabelTable& labels, const TColumnWidths& widths) const {
    const TLabelTexts* const shown = m_labelColumns ? &labelTexts : nullptr;
    switch (m_format) {
    case TOutputFormat::Csv:
        AppendCsvRow(out, texts, shown);
        break;
    case TOutputFormat::Text:
        AppendTextRow(out, texts, widths, shown);
        break;
    case TOutputFormat::Json:
        AppendJsonSession(out, session, texts, &labels);
        break;
    }
}

std::string_view TTableLayout::FirstRow(std::string_view rows) const {
    // The JSON rows must not be empty, since removing a prefix longer than the view is undefined.
    // The one-character separator goes, so ",{...}" becomes "{...}"; the underlying string is
    // untouched.
    if (m_format == TOutputFormat::Json)
        rows.remove_prefix(kJsonSessionSeparator.size());
    return rows;
}

void TTableLayout::AppendTail(std::string& out, const TReportSummary& summary, bool anySession,
                              const TColumnWidths& widths) const {
    switch (m_format) {
    case TOutputFormat::Json:
        AppendJsonTail(out, summary, m_withSessions, anySession);
        break;
    case TOutputFormat::Csv:
        // The captions stay untranslated here, and the empty label cells give a summary record as
        // many fields as the header's.
        ForEachSummaryRow(
            summary, [](TReportRowTexts&) {},
            [&](const TReportRowTexts& texts) { AppendCsvRow(out, texts, SummaryLabels()); });
        break;
    case TOutputFormat::Text:
        ForEachSummaryRow(
            summary, [this](TReportRowTexts& texts) { InTextLanguage(texts); },
            [&](const TReportRowTexts& texts) {
                AppendTextRow(out, texts, widths, SummaryLabels());
            });
        break;
    }
}

} // namespace qel
