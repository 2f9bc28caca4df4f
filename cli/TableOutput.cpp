#include "cli/TableOutput.h"

#include "cli/TextEscape.h"
#include "report/CsvText.h"
#include "report/ReportCsv.h"
#include "report/ReportRows.h"

#include <algorithm>
#include <array>
#include <functional>

namespace qel {

namespace {

// The rows of a grid and how to render one of them.
struct TGridRows {
    std::int64_t Count = 0;
    std::function<void(std::int64_t row, TReportRowTexts& texts)> Render;
};

void RenderHeader(TReportRowTexts& texts) {
    for (std::size_t column = 0; column < texts.size(); ++column)
        texts[column] = kReportHeaders[column];
}

void WriteCsv(TOutput& out, const TGridRows& rows) {
    TReportRowTexts texts;
    for (std::int64_t row = 0; row < rows.Count; ++row) {
        rows.Render(row, texts);
        AppendCsvRecord(out.Buffer(), texts);
        out.Flush();
    }
}

void WriteText(TOutput& out, const TGridRows& rows) {
    // Two passes: the widths first, so that a period of any length aligns.
    TReportRowTexts texts;
    std::array<std::size_t, kReportColumnCount> widths{};
    for (std::int64_t row = 0; row < rows.Count; ++row) {
        rows.Render(row, texts);
        for (std::size_t column = 0; column < texts.size(); ++column)
            widths[column] = std::max(widths[column], DisplayWidth(texts[column]));
    }
    std::string line;
    for (std::int64_t row = 0; row < rows.Count; ++row) {
        rows.Render(row, texts);
        line.clear();
        for (std::size_t column = 0; column < texts.size(); ++column) {
            const std::size_t pad = widths[column] - DisplayWidth(texts[column]);
            if (column > 0)
                line += "  ";
            // Dates and captions to the left, times and counts to the right.
            if (column == 0) {
                line += texts[column];
                line.append(pad, ' ');
            } else {
                line.append(pad, ' ');
                line += texts[column];
            }
        }
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        out << line << '\n';
        out.Flush();
    }
}

void AppendFigures(std::string& out, std::int64_t sessionSeconds, std::int64_t activeSeconds,
                   std::int64_t characters, std::int64_t commands) {
    out += "{\"sessionSeconds\": " + std::to_string(sessionSeconds);
    out += ", \"activeSeconds\": " + std::to_string(activeSeconds);
    out += ", \"typedCharacters\": " + std::to_string(characters);
    out += ", \"executedCommands\": " + std::to_string(commands);
    out += '}';
}

void AppendJsonPeriod(std::string& out, const TReportPeriod& period) {
    out += "{\n  \"period\": {\"begin\": \"";
    AppendIsoDateTime(out, period.Begin);
    out += "\", \"end\": \"";
    AppendIsoDateTime(out, period.End);
    out += "\"},\n";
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

void WriteJsonSessions(TOutput& out, const TReportTable& table, const TLocaleFormat& locale) {
    out << "  \"sessions\": [";
    TReportRowRenderer render(table, locale);
    TReportRowTexts texts;
    for (std::int64_t i = 0; i < table.SessionCount(); ++i) {
        const TStatSessionDesc& session = table.Session(i);
        render(i + 1, texts);
        std::string& b = out.Buffer();
        b += i == 0 ? "\n    {\"begin\": \"" : ",\n    {\"begin\": \"";
        AppendIsoDateTime(b, session.Begin);
        b += "\", \"end\": \"";
        AppendIsoDateTime(b, session.End);
        b += "\", \"sessionSeconds\": ";
        b += std::to_string(SessionSeconds(session));
        b += ", \"activeSeconds\": ";
        b += std::to_string(session.ActiveSeconds);
        b += ", \"typedCharacters\": ";
        b += std::to_string(session.TypedCharacters);
        b += ", \"executedCommands\": ";
        b += std::to_string(session.ExecutedCommands);
        b += ", \"cells\": [";
        for (std::size_t column = 0; column < texts.size(); ++column) {
            if (column > 0)
                b += ", ";
            AppendJsonString(b, texts[column]);
        }
        b += "]}";
        out.Flush();
    }
    out << (table.SessionCount() > 0 ? "\n  ],\n" : "],\n");
}

void WriteGrid(TOutput& out, const TGridRows& rows, TOutputFormat format) {
    if (format == TOutputFormat::Csv)
        WriteCsv(out, rows);
    else
        WriteText(out, rows);
}

} // namespace

void WriteReportTable(TOutput& out, const TReportTable& table, const TLocaleFormat& locale,
                      TOutputFormat format) {
    if (format == TOutputFormat::Json) {
        AppendJsonPeriod(out.Buffer(), table.Period());
        WriteJsonSessions(out, table, locale);
        AppendJsonSummary(out.Buffer(), table.Summary());
        return;
    }
    if (format == TOutputFormat::Csv) {
        WriteReportCsv(table, locale, out.Buffer(), [&out] {
            out.Flush();
            return true;
        });
        return;
    }
    TReportRowRenderer render(table, locale);
    WriteText(out, {table.RowCount(), std::ref(render)});
}

void WriteReportSummary(TOutput& out, const TReportPeriod& period, const TReportSummary& summary,
                        TOutputFormat format) {
    if (format == TOutputFormat::Json) {
        AppendJsonPeriod(out.Buffer(), period);
        AppendJsonSummary(out.Buffer(), summary);
        return;
    }
    const auto render = [&summary](std::int64_t row, TReportRowTexts& texts) {
        if (row == 0) {
            RenderHeader(texts);
            return;
        }
        for (int column = 0; column < kReportColumnCount; ++column)
            texts[static_cast<std::size_t>(column)] =
                TReportTable::SummaryCell(column, row, summary);
    };
    WriteGrid(out, {1 + TReportTable::kSummaryRowCount, render}, format);
}

} // namespace qel
