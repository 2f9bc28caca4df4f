// The texts of the session table's rows, as every output of the table renders them: the
// window's export and clipboard, and the report tool's text, CSV and JSON.
#pragma once

#include "log/LocaleFormat.h"
#include "report/ReportTable.h"

#include <array>
#include <cstdint>
#include <string>

namespace qel {

using TReportRowTexts = std::array<std::string, kReportColumnCount>;

// Renders rows of one table; a session row's date is rendered once per day, since a period of
// many sessions has few distinct days.
class TReportRowRenderer {
public:
    TReportRowRenderer(const TReportTable& table, const TLocaleFormat& locale)
        : m_table(table), m_locale(locale) {}

    // The texts of grid row 0 (the header) to RowCount() - 1.
    void operator()(std::int64_t row, TReportRowTexts& texts);

private:
    const std::string& DateText(DateTime begin);

    const TReportTable& m_table;
    const TLocaleFormat& m_locale;
    std::int64_t m_cachedDay = -1;
    std::string m_cachedDate;
};

} // namespace qel
