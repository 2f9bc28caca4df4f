// The session table as text for a terminal, as CSV and as JSON.
#pragma once

#include "cli/Output.h"
#include "cli/ReportOptions.h"
#include "time/LocaleFormat.h"
#include "report/ReportTable.h"

namespace qel {

// The whole grid: the header, the period's sessions and the summary rows.
void WriteReportTable(TOutput& out, const TReportTable& table, const TLocaleFormat& locale,
                      TOutputFormat format);

// Only the header and the summary rows, from a summary computed without listing the sessions.
void WriteReportSummary(TOutput& out, const TReportPeriod& period, const TReportSummary& summary,
                        TOutputFormat format);

} // namespace qel
