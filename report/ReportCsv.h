// The session table as an RFC 4180 CSV file: the header, the period's sessions and the summary
// rows, each row one record ending in "\n", with the label columns (Project, Language,
// Editor, Machine) after the report's. The window's export and the report tool's
// --format csv write it through this one function, so their files are the same bytes.
#pragma once

#include "report/ReportTable.h"
#include "time/LocaleFormat.h"

#include <functional>
#include <string>

namespace qel {

// Appends the table to out row by row. After each row afterRow is called, so that the caller
// can write out what has gathered; when it returns false the writing stops there.
void WriteReportCsv(const TReportTable& table, const TLocaleFormat& locale, std::string& out,
                    const std::function<bool()>& afterRow);

} // namespace qel
