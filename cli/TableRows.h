// The rows of the session table as the report tool writes them, one row at a time: the text and
// JSON renderings that the table written from the store and the table streamed while the log is
// read share, so that both give the same bytes (CSV rows are report/CsvText's records).
#pragma once

#include "log/LabelTable.h"
#include "log/StatSession.h"
#include "report/ReportPeriod.h"
#include "report/ReportRows.h"
#include "report/ReportTable.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace qel {

// The report's columns, then the label columns (Project, Language, Editor, Machine) where a
// table shows them.
inline constexpr std::size_t kTableColumnCount = kReportColumnCount + kLabelKeyCount;
using TColumnWidths = std::array<std::size_t, kTableColumnCount>;
// A row's label cells in the order of the keys: a session's values, the header's names, empty
// in the summary rows.
using TLabelTexts = std::array<std::string, kLabelKeyCount>;

// text: the widths grown to the row's texts, counted in characters; the row aligned to the
// widths (dates, captions and labels to the left, times and counts to the right) and a line
// feed. labels: the row's label cells, none where the table has no label columns.
void WidenColumns(TColumnWidths& widths, const TReportRowTexts& texts,
                  const TLabelTexts* labels = nullptr);
void AppendTextRow(std::string& out, const TReportRowTexts& texts, const TColumnWidths& widths,
                   const TLabelTexts* labels = nullptr);

// csv: the row as one record, its label cells after the others when given.
void AppendCsvRow(std::string& out, const TReportRowTexts& texts, const TLabelTexts* labels);

// json: the object's opening with the period (and the "sessions" array's opening when the
// table lists sessions), a session of that array, and its end with the summary and the object's
// end. A session's text begins with the comma that separates it from the one before; the first
// session's comma is left out (kJsonSessionSeparator). A session ends with its labels,
// "project", "language", "editor" and "machine", each null when the session has none (labels:
// the table its LabelCombo names; none: no labels).
void AppendJsonHead(std::string& out, const TReportPeriod& period, bool withSessions);
void AppendJsonSession(std::string& out, const TStatSessionDesc& session,
                       const TReportRowTexts& texts, const TLabelTable* labels);
void AppendJsonTail(std::string& out, const TReportSummary& summary, bool withSessions,
                    bool anySession);
inline constexpr std::string_view kJsonSessionSeparator = ",";

} // namespace qel
