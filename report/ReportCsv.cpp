/*
 * Renders each grid row into a reused array of texts, lines these up with the label cells as one
 * array of views, and appends that as a CSV record.
 */
#include "report/ReportCsv.h"

#include "report/CsvText.h"
#include "report/LabelColumns.h"
#include "report/ReportRows.h"

#include <array>
#include <string_view>

namespace qel {

void WriteReportCsv(const TReportTable& table, const TLocaleFormat& locale, std::string& out,
                    const std::function<bool()>& afterRow) {
    TReportRowRenderer render(table, locale);
    TReportRowTexts texts;
    // The label columns follow the report's in every row: the header's names, a session's
    // values, nothing in the summary rows.
    std::array<std::string_view, kReportColumnCount + kLabelKeyCount> fields;
    // The fields only view the strings in texts, which the next render overwrites, so each record
    // must be appended before the row advances.
    for (std::int64_t row = 0; row < table.RowCount(); ++row) {
        render(row, texts);
        for (std::size_t column = 0; column < texts.size(); ++column)
            fields[column] = texts[column];
        for (const TLabelKey key : kLabelKeys) {
            // The key's value is its offset among the label columns, so the keys must number 0 to
            // kLabelKeyCount - 1.
            std::string_view& field = fields[kReportColumnCount + static_cast<std::size_t>(key)];
            if (row == 0)
                field = LabelColumnHeader(key);
            else if (row <= table.SessionCount())
                field = LabelCell(table.Log(), table.Session(row - 1), key);
            else
                field = {};
        }
        AppendCsvRecord(out, fields);
        // The header row counts too, and a false return leaves the row just appended in out.
        if (!afterRow())
            return;
    }
}

} // namespace qel
