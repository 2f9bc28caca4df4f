// The rows of the session table as text, one row at a time: the renderings that the table
// written from the store and the table streamed while the log is read share, so that both give
// the same bytes.
#pragma once

#include "log/LocaleFormat.h"
#include "log/StatSession.h"
#include "report/ReportPeriod.h"
#include "report/ReportTable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace qel {

using TRowTexts = std::array<std::string, kReportColumnCount>;
using TColumnWidths = std::array<std::size_t, kReportColumnCount>;

// The cell texts of session rows, as the table shows them. A row's date is rendered once per
// day: a period of many sessions has few distinct days. One renderer per thread.
class TSessionRowRenderer {
public:
    explicit TSessionRowRenderer(const TLocaleFormat& locale) : m_locale(locale) {}

    void Render(const TStatSessionDesc& session, TRowTexts& texts);

private:
    const TLocaleFormat& m_locale;
    std::int64_t m_cachedDay = -1;
    std::string m_cachedDate;
};

void RenderHeaderRow(TRowTexts& texts);
// summaryRow 1..7 counts from the row after the last session.
void RenderSummaryRow(std::int64_t summaryRow, const TReportSummary& summary, TRowTexts& texts);

// csv: the row's fields as RFC 4180 quotes them, and a line feed.
void AppendCsvRow(std::string& out, const TRowTexts& texts);

// text: the widths grown to the row's texts, counted in characters; the row aligned to the
// widths (dates and captions to the left, times and counts to the right) and a line feed.
void WidenColumns(TColumnWidths& widths, const TRowTexts& texts);
void AppendTextRow(std::string& out, const TRowTexts& texts, const TColumnWidths& widths);

// json: the object's opening with the period, a session of the "sessions" array, and the
// summary with the object's end. A session's text begins with the comma that separates it
// from the one before; the first session's comma is left out (kJsonSessionSeparator).
void AppendJsonPeriod(std::string& out, const TReportPeriod& period);
void AppendJsonSession(std::string& out, const TStatSessionDesc& session, const TRowTexts& texts);
void AppendJsonSummary(std::string& out, const TReportSummary& summary);
inline constexpr std::string_view kJsonSessionSeparator = ",";
inline constexpr std::string_view kJsonSessionsOpen = "  \"sessions\": [";
// After the sessions: the array's end on a line of its own when it holds any.
inline std::string_view JsonSessionsClose(bool anySession) {
    return anySession ? "\n  ],\n" : "],\n";
}

} // namespace qel
