#include "cli/TableOutput.h"

#include "cli/TextEscape.h"

#include <algorithm>
#include <array>
#include <functional>

namespace qel {

namespace {

using TRowTexts = std::array<std::string, kReportColumnCount>;

// The rows of a grid and how to render one of them.
struct TGridRows {
    std::int64_t Count = 0;
    std::function<void(std::int64_t row, TRowTexts& texts)> Render;
};

void RenderHeader(TRowTexts& texts) {
    for (std::size_t column = 0; column < texts.size(); ++column)
        texts[column] = kReportHeaders[column];
}

// Renders a session row's date once per day: a period of many sessions has few distinct days.
class TTableRenderer {
public:
    TTableRenderer(const TReportTable& table, const TLocaleFormat& locale)
        : m_table(table), m_locale(locale) {}

    void operator()(std::int64_t row, TRowTexts& texts) {
        if (row < 1 || row > m_table.SessionCount()) {
            for (int column = 0; column < kReportColumnCount; ++column)
                texts[static_cast<std::size_t>(column)] = m_table.Cell(column, row, m_locale);
            return;
        }
        const TStatSessionDesc& session = m_table.Session(row - 1);
        texts[0] = DateText(session.Begin);
        for (int column = 1; column < kReportColumnCount; ++column)
            texts[static_cast<std::size_t>(column)] =
                TReportTable::SessionCell(column, session, m_locale);
    }

private:
    const std::string& DateText(DateTime begin) {
        // The day as the date's rendering sees it, rounded to the millisecond first.
        const std::int64_t day = DayNumber(begin + 0.5 / static_cast<double>(kMillisecondsPerDay));
        if (day != m_cachedDay || m_cachedDate.empty()) {
            m_cachedDay = day;
            m_cachedDate = m_locale.DateToStr(begin);
        }
        return m_cachedDate;
    }

    const TReportTable& m_table;
    const TLocaleFormat& m_locale;
    std::int64_t m_cachedDay = -1;
    std::string m_cachedDate;
};

void WriteCsv(TOutput& out, const TGridRows& rows) {
    TRowTexts texts;
    for (std::int64_t row = 0; row < rows.Count; ++row) {
        rows.Render(row, texts);
        std::string& buffer = out.Buffer();
        for (std::size_t column = 0; column < texts.size(); ++column) {
            if (column > 0)
                buffer += ',';
            AppendCsvField(buffer, texts[column]);
        }
        buffer += '\n';
        out.Flush();
    }
}

void WriteText(TOutput& out, const TGridRows& rows) {
    // Two passes: the widths first, so that a period of any length aligns.
    TRowTexts texts;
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
    TTableRenderer render(table, locale);
    TRowTexts texts;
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
    TTableRenderer render(table, locale);
    WriteGrid(out, {table.RowCount(), std::ref(render)}, format);
}

void WriteReportSummary(TOutput& out, const TReportPeriod& period, const TReportSummary& summary,
                        TOutputFormat format) {
    if (format == TOutputFormat::Json) {
        AppendJsonPeriod(out.Buffer(), period);
        AppendJsonSummary(out.Buffer(), summary);
        return;
    }
    const auto render = [&summary](std::int64_t row, TRowTexts& texts) {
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
