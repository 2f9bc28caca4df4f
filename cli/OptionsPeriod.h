// The report period that qelstat-report's options ask for.
#pragma once

#include "cli/ReportOptions.h"
#include "report/ReportPeriod.h"
#include "time/DateTime.h"

namespace qel {

// The period for today and the log's earliest session: "All" begins at that session, and
// "specified" without --begin on its day, as the window's begin picker starts there.
TReportPeriod OptionsPeriod(const TReportOptions& options, DateTime today, DateTime earliestBegin);

// Whether the period's begin is the earliest session's begin or its day, and so known only once
// the whole log is read. Which sessions belong to the period does not wait for it: none begins
// before the earliest session, nor before its day.
bool BeginsAtEarliestSession(const TReportOptions& options);

} // namespace qel
