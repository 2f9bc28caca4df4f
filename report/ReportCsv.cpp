#include "report/ReportCsv.h"

#include "report/CsvText.h"
#include "report/ReportRows.h"

namespace qel {

void WriteReportCsv(const TReportTable& table, const TLocaleFormat& locale, std::string& out,
                    const std::function<bool()>& afterRow) {
    TReportRowRenderer render(table, locale);
    TReportRowTexts texts;
    for (std::int64_t row = 0; row < table.RowCount(); ++row) {
        render(row, texts);
        AppendCsvRecord(out, texts);
        if (!afterRow())
            return;
    }
}

} // namespace qel
