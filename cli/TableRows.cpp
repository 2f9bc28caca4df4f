#include "cli/TableRows.h"

#include "cli/TextEscape.h"

#include <algorithm>

namespace qel {

void TSessionRowRenderer::Render(const TStatSessionDesc& session, TRowTexts& texts) {
    // The day as the date's rendering sees it, rounded to the millisecond first.
    const std::int64_t day =
        DayNumber(session.Begin + 0.5 / static_cast<double>(kMillisecondsPerDay));
    if (day != m_cachedDay || m_cachedDate.empty()) {
        m_cachedDay = day;
        m_cachedDate = m_locale.DateToStr(session.Begin);
    }
    texts[0] = m_cachedDate;
    for (int column = 1; column < kReportColumnCount; ++column)
        texts[static_cast<std::size_t>(column)] =
            TReportTable::SessionCell(column, session, m_locale);
}

void RenderHeaderRow(TRowTexts& texts) {
    for (std::size_t column = 0; column < texts.size(); ++column)
        texts[column] = kReportHeaders[column];
}

void RenderSummaryRow(std::int64_t summaryRow, const TReportSummary& summary, TRowTexts& texts) {
    for (int column = 0; column < kReportColumnCount; ++column)
        texts[static_cast<std::size_t>(column)] =
            TReportTable::SummaryCell(column, summaryRow, summary);
}

void AppendCsvRow(std::string& out, const TRowTexts& texts) {
    for (std::size_t column = 0; column < texts.size(); ++column) {
        if (column > 0)
            out += ',';
        AppendCsvField(out, texts[column]);
    }
    out += '\n';
}

void WidenColumns(TColumnWidths& widths, const TRowTexts& texts) {
    for (std::size_t column = 0; column < texts.size(); ++column)
        widths[column] = std::max(widths[column], DisplayWidth(texts[column]));
}

void AppendTextRow(std::string& out, const TRowTexts& texts, const TColumnWidths& widths) {
    const std::size_t start = out.size();
    for (std::size_t column = 0; column < texts.size(); ++column) {
        const std::size_t width = DisplayWidth(texts[column]);
        const std::size_t pad = widths[column] > width ? widths[column] - width : 0;
        if (column > 0)
            out += "  ";
        if (column == 0) {
            out += texts[column];
            out.append(pad, ' ');
        } else {
            out.append(pad, ' ');
            out += texts[column];
        }
    }
    while (out.size() > start && out.back() == ' ')
        out.pop_back();
    out += '\n';
}

namespace {

void AppendFigures(std::string& out, std::int64_t sessionSeconds, std::int64_t activeSeconds,
                   std::int64_t characters, std::int64_t commands) {
    out += "{\"sessionSeconds\": " + std::to_string(sessionSeconds);
    out += ", \"activeSeconds\": " + std::to_string(activeSeconds);
    out += ", \"typedCharacters\": " + std::to_string(characters);
    out += ", \"executedCommands\": " + std::to_string(commands);
    out += '}';
}

} // namespace

void AppendJsonPeriod(std::string& out, const TReportPeriod& period) {
    out += "{\n  \"period\": {\"begin\": \"";
    AppendIsoDateTime(out, period.Begin);
    out += "\", \"end\": \"";
    AppendIsoDateTime(out, period.End);
    out += "\"},\n";
}

void AppendJsonSession(std::string& out, const TStatSessionDesc& session, const TRowTexts& texts) {
    out += kJsonSessionSeparator;
    out += "\n    {\"begin\": \"";
    AppendIsoDateTime(out, session.Begin);
    out += "\", \"end\": \"";
    AppendIsoDateTime(out, session.End);
    out += "\", \"sessionSeconds\": ";
    out += std::to_string(SessionSeconds(session));
    out += ", \"activeSeconds\": ";
    out += std::to_string(session.ActiveSeconds);
    out += ", \"typedCharacters\": ";
    out += std::to_string(session.TypedCharacters);
    out += ", \"executedCommands\": ";
    out += std::to_string(session.ExecutedCommands);
    out += ", \"cells\": [";
    for (std::size_t column = 0; column < texts.size(); ++column) {
        if (column > 0)
            out += ", ";
        AppendJsonString(out, texts[column]);
    }
    out += "]}";
}

void AppendJsonSummary(std::string& out, const TReportSummary& s) {
    out += "  \"summary\": {\"count\": " + std::to_string(s.Count) + ",\n    \"totals\": ";
    AppendFigures(out, s.TotalSessionSeconds, s.TotalActiveSeconds, s.TotalCharacters,
                  s.TotalCommands);
    out += ",\n    \"averages\": ";
    AppendFigures(out, s.AverageSessionSeconds(), s.AverageActiveSeconds(), s.AverageCharacters(),
                  s.AverageCommands());
    out += ",\n    \"maxima\": ";
    AppendFigures(out, s.MaxSessionSeconds, s.MaxActiveSeconds, s.MaxCharacters, s.MaxCommands);
    out += "}\n}\n";
}

} // namespace qel
