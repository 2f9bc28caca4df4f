#include "cli/TableRows.h"

#include "cli/TextEscape.h"

#include <algorithm>

namespace qel {

void WidenColumns(TColumnWidths& widths, const TReportRowTexts& texts) {
    for (std::size_t column = 0; column < texts.size(); ++column)
        widths[column] = std::max(widths[column], DisplayWidth(texts[column]));
}

void AppendTextRow(std::string& out, const TReportRowTexts& texts, const TColumnWidths& widths) {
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

void AppendJsonSession(std::string& out, const TStatSessionDesc& session,
                       const TReportRowTexts& texts) {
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
