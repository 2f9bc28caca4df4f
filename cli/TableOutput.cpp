/*
 * Writes a finished table, or its header and summary alone, to an output. Text and CSV grids are
 * described by a row count and a render callback, so the same writers serve different row sources;
 * a full CSV table goes through WriteReportCsv instead. JSON bypasses the grid and is put together
 * in document order: period, sessions, summary. Rows are built in the output's buffer, with a
 * Flush after each grid row or JSON session.
 */
#include "cli/TableOutput.h"

#include "cli/TableRows.h"
#include "report/CsvText.h"
#include "report/ReportCsv.h"
#include "report/ReportRows.h"

#include <functional>

namespace qel {

namespace {

// The rows of a grid and how to render one of them.
struct TGridRows {
    std::int64_t Count = 0;
    // Fills texts for a row counted from 0. WriteText calls it twice for the same row, so it must
    // give the same texts both times or the columns would not line up.
    std::function<void(std::int64_t row, TReportRowTexts& texts)> Render;
};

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
    // Starts at zero, so a column ends up as wide as its widest cell.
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
    TReportRowTexts texts;
    for (std::int64_t i = 0; i < table.SessionCount(); ++i) {
        const TStatSessionDesc& session = table.Session(i);
        render(session, texts);
        std::string& b = out.Buffer();
        // The buffer may already hold earlier output, so the session's start is remembered and the
        // first separator is erased there, not at position 0. This has to happen before Flush,
        // which may change what the buffer holds.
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
    if (format == TOutputFormat::Csv) {
        WriteReportCsv(table, locale, out.Buffer(), [&out] {
            out.Flush();
            return true;
        });
        return;
    }
    TReportRowRenderer render(table, locale);
    // Passed by reference so that the std::function does not copy the renderer; it outlives the
    // call, which finishes both passes before returning.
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
        if (row == 0)
            RenderHeaderRow(texts);
        else
            RenderSummaryRow(row, summary, texts);
    };
    // One header row plus the summary rows: row 0 takes the header branch and rows from 1 match
    // RenderSummaryRow's own numbering, so no offset is needed.
    WriteGrid(out, {1 + TReportTable::kSummaryRowCount, render}, format);
}

} // namespace qel
