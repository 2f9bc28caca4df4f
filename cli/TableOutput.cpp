#include "cli/TableOutput.h"

#include "cli/TableRows.h"

#include <functional>

namespace qel {

namespace {

// The rows of a grid and how to render one of them.
struct TGridRows {
    std::int64_t Count = 0;
    std::function<void(std::int64_t row, TRowTexts& texts)> Render;
};

// The table's rows: the header, the sessions, the summary.
class TTableRenderer {
public:
    TTableRenderer(const TReportTable& table, const TLocaleFormat& locale)
        : m_table(table), m_sessionRows(locale) {}

    void operator()(std::int64_t row, TRowTexts& texts) {
        if (row == 0)
            RenderHeaderRow(texts);
        else if (row <= m_table.SessionCount())
            m_sessionRows.Render(m_table.Session(row - 1), texts);
        else
            RenderSummaryRow(row - m_table.SessionCount(), m_table.Summary(), texts);
    }

private:
    const TReportTable& m_table;
    TSessionRowRenderer m_sessionRows;
};

void WriteCsv(TOutput& out, const TGridRows& rows) {
    TRowTexts texts;
    for (std::int64_t row = 0; row < rows.Count; ++row) {
        rows.Render(row, texts);
        AppendCsvRow(out.Buffer(), texts);
        out.Flush();
    }
}

void WriteText(TOutput& out, const TGridRows& rows) {
    // Two passes: the widths first, so that a period of any length aligns.
    TRowTexts texts;
    TColumnWidths widths{};
    for (std::int64_t row = 0; row < rows.Count; ++row) {
        rows.Render(row, texts);
        WidenColumns(widths, texts);
    }
    for (std::int64_t row = 0; row < rows.Count; ++row) {
        rows.Render(row, texts);
        AppendTextRow(out.Buffer(), texts, widths);
        out.Flush();
    }
}

void WriteJsonSessions(TOutput& out, const TReportTable& table, const TLocaleFormat& locale) {
    out << kJsonSessionsOpen;
    TSessionRowRenderer render(locale);
    TRowTexts texts;
    for (std::int64_t i = 0; i < table.SessionCount(); ++i) {
        const TStatSessionDesc& session = table.Session(i);
        render.Render(session, texts);
        std::string& b = out.Buffer();
        const std::size_t start = b.size();
        AppendJsonSession(b, session, texts);
        if (i == 0)
            b.erase(start, kJsonSessionSeparator.size());
        out.Flush();
    }
    out << JsonSessionsClose(table.SessionCount() > 0);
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
        if (row == 0)
            RenderHeaderRow(texts);
        else
            RenderSummaryRow(row, summary, texts);
    };
    WriteGrid(out, {1 + TReportTable::kSummaryRowCount, render}, format);
}

} // namespace qel
