// The session table's layout, the one for every format (text, CSV, JSON) and every source of
// its rows (sessions streamed from the log, kept texts, a store): what comes before the
// sessions, each session's row, and what comes after them. The summary alone is the table
// without its session rows (and, in JSON, without its "sessions").
#pragma once

#include "cli/OutputFormat.h"
#include "cli/TableRows.h"
#include "log/StatSession.h"
#include "report/ReportPeriod.h"
#include "report/ReportRows.h"
#include "report/ReportSummary.h"

#include <string>
#include <string_view>

namespace qel {

class TTranslations;

class TTableLayout {
public:
    // translations: the language of the text table's header and summary captions; nullptr
    // for English. CSV and JSON stay English.
    // labelColumns: the text table shows the label columns too (CSV always does; JSON gives
    // each session's labels as keys).
    TTableLayout(TOutputFormat format, bool withSessions,
                 const TTranslations* translations = nullptr, bool labelColumns = false)
        : m_format(format), m_withSessions(withSessions), m_translations(translations),
          m_labelColumns(format == TOutputFormat::Csv ||
                         (format == TOutputFormat::Text && labelColumns)) {}

    TOutputFormat Format() const { return m_format; }
    // Whether the head needs the column widths, which every row widens, before its first byte.
    bool AlignsColumns() const { return m_format == TOutputFormat::Text; }
    // Whether the head shows the period, whose begin may be known only at the end.
    bool HeadShowsPeriod() const { return m_format == TOutputFormat::Json; }

    // The text table's widths grown to the header's and the summary rows' texts.
    void WidenToFixedRows(TColumnWidths& widths, const TReportSummary& summary) const;

    // Before the session rows.
    void AppendHead(std::string& out, const TReportPeriod& period,
                    const TColumnWidths& widths) const;
    // Whether the rows end with the label columns.
    bool ShowsLabelColumns() const { return m_labelColumns; }
    // A session's label cells, when the rows show them (labels: the table its LabelCombo
    // names): the text table's escaped for the terminal.
    void LabelTexts(const TStatSessionDesc& session, const TLabelTable& labels,
                    TLabelTexts& texts) const;
    // A session's row from its texts and label cells. A JSON session begins with its
    // separator: the first one written goes through FirstRow.
    void AppendSession(std::string& out, const TStatSessionDesc& session,
                       const TReportRowTexts& texts, const TLabelTexts& labelTexts,
                       const TLabelTable& labels, const TColumnWidths& widths) const;
    std::string_view FirstRow(std::string_view rows) const;
    // After the session rows; anySession: whether any was written.
    void AppendTail(std::string& out, const TReportSummary& summary, bool anySession,
                    const TColumnWidths& widths) const;

private:
    TOutputFormat m_format;
    bool m_withSessions;
    const TTranslations* m_translations;
    bool m_labelColumns;

    // The header's or a summary row's texts in the text table's language.
    void InTextLanguage(TReportRowTexts& texts) const;
    // The header's label cells, in the text table's language; none without label columns.
    const TLabelTexts* HeaderLabels(TLabelTexts& texts) const;
    // A summary row's: empty.
    const TLabelTexts* SummaryLabels() const { return m_labelColumns ? &m_noLabels : nullptr; }

    TLabelTexts m_noLabels;
};

} // namespace qel
