#include "report/ReportClipText.h"

#include "report/ReportRows.h"

#include <algorithm>

namespace qel {
namespace {

void AppendTsvCell(std::string& out, const std::string& cell) {
    for (const char c : cell)
        out += c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
}

void AppendHtmlText(std::string& out, const std::string& text) {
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

void AppendRow(TReportClipText& out, const TReportRowTexts& texts, bool header) {
    const char* open = header ? "<th>" : "<td>";
    const char* close = header ? "</th>" : "</td>";
    out.Html += "<tr>";
    for (std::size_t column = 0; column < texts.size(); ++column) {
        if (column > 0)
            out.Tsv += '\t';
        AppendTsvCell(out.Tsv, texts[column]);
        out.Html += open;
        AppendHtmlText(out.Html, texts[column]);
        out.Html += close;
    }
    out.Tsv += '\n';
    out.Html += "</tr>\n";
}

} // namespace

TReportClipText ReportRowsForClipboard(const TReportTable& table, const TLocaleFormat& locale,
                                       const std::vector<TRowRange>& rows) {
    TReportClipText out;
    out.Html = "<table>\n";
    TReportRowRenderer render(table, locale);
    TReportRowTexts texts;
    render(0, texts);
    AppendRow(out, texts, true);
    for (const TRowRange& range : rows) {
        const std::int64_t last = std::min(range.Last, table.RowCount() - 1);
        for (std::int64_t row = std::max<std::int64_t>(range.First, 1); row <= last; ++row) {
            render(row, texts);
            AppendRow(out, texts, false);
        }
    }
    out.Html += "</table>\n";
    return out;
}

} // namespace qel
