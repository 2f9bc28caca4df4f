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
    // labels: the table the sessions' LabelCombo ids name; none for sessions without labels.
    TTableLayout(TOutputFormat format, bool withSessions,
                 const TTranslations* translations = nullptr, const TLabelTable* labels = nullptr)
        : m_format(format), m_withSessions(withSessions), m_translations(translations),
          m_labels(labels) {}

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
    // A session's row from its texts. A JSON session begins with its separator: the first
    // one written goes through FirstRow.
    void AppendSession(std::string& out, const TStatSessionDesc& session,
                       const TReportRowTexts& texts, const TColumnWidths& widths) const;
    std::string_view FirstRow(std::string_view rows) const;
    // After the session rows; anySession: whether any was written.
    void AppendTail(std::string& out, const TReportSummary& summary, bool anySession,
                    const TColumnWidths& widths) const;

private:
    TOutputFormat m_format;
    bool m_withSessions;
    const TTranslations* m_translations;
    const TLabelTable* m_labels;

    // The header's or a summary row's texts in the text table's language.
    void InTextLanguage(TReportRowTexts& texts) const;
};

} // namespace qel
