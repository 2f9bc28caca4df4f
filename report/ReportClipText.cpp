/*
 * Builds the tab-separated and the HTML form side by side, cell by cell, so that both hold the
 * same rows and columns. The renderer fills one reused array of texts per grid row, and AppendRow
 * sends those and then the label cells through AppendCell, which adapts the text to each form.
 */
#include "report/ReportClipText.h"

#include "report/LabelColumns.h"
#include "report/ReportRows.h"

#include <algorithm>

namespace qel {
namespace {

// Each such character becomes one space, so "a\r\nb" gives two spaces between a and b. Quotes pass
// through unchanged.
void AppendTsvCell(std::string& out, std::string_view cell) {
    for (const char c : cell)
        out += c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
}

void AppendHtmlText(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
}

// The tab goes before each cell but the first, so that a line has no trailing tab, which would
// read as an extra empty cell.
void AppendCell(TReportClipText& out, std::string_view cell, bool header, bool first) {
    if (!first)
        out.Tsv += '\t';
    AppendTsvCell(out.Tsv, cell);
    out.Html += header ? "<th>" : "<td>";
    AppendHtmlText(out.Html, cell);
    out.Html += header ? "</th>" : "</td>";
}

// A row's label cells: the header's names, a session's values, nothing in the summary rows.
void AppendRow(TReportClipText& out, const TReportTable& table, std::int64_t row,
               const TReportRowTexts& texts, std::span<const TLabelKey> labelColumns) {
    const bool header = row == 0;
    out.Html += "<tr>";
    for (std::size_t column = 0; column < texts.size(); ++column)
        AppendCell(out, texts[column], header, column == 0);
    for (const TLabelKey key : labelColumns) {
        // Grid row 1 shows session 0, hence row - 1. The summary rows still get an empty cell,
        // which keeps all rows the same width.
        if (header)
            AppendCell(out, LabelColumnHeader(key), true, false);
        else if (row <= table.SessionCount())
            AppendCell(out, LabelCell(table.Log(), table.Session(row - 1), key), false, false);
        else
            AppendCell(out, {}, false, false);
    }
    out.Tsv += '\n';
    out.Html += "</tr>\n";
}

} // namespace

TReportClipText ReportRowsForClipboard(const TReportTable& table, const TLocaleFormat& locale,
                                       const std::vector<TRowRange>& rows,
                                       std::span<const TLabelKey> labelColumns) {
    TReportClipText out;
    out.Html = "<table>\n";
    TReportRowRenderer render(table, locale);
    TReportRowTexts texts;
    // Row 0 is written here whatever the ranges say, so an empty list gives the header alone.
    render(0, texts);
    AppendRow(out, table, 0, texts, labelColumns);
    for (const TRowRange& range : rows) {
        // A range is clipped to the rows below the header: with 2 sessions RowCount() is 10, so 0
        // to 99 gives rows 1 to 9. Rows in overlapping ranges are written once per range.
        const std::int64_t last = std::min(range.Last, table.RowCount() - 1);
        for (std::int64_t row = std::max<std::int64_t>(range.First, 1); row <= last; ++row) {
            render(row, texts);
            AppendRow(out, table, row, texts, labelColumns);
        }
    }
    out.Html += "</table>\n";
    return out;
}

} // namespace qel
