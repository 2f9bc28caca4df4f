// qelstat-report's table, summary and chart points computed while the log is read, with no
// record kept per session: memory does not grow with the log, and a large log is read and
// rendered by two threads at once. The output is the one the store gives, byte for byte.
#pragma once

#include "cli/Output.h"
#include "cli/ReportOptions.h"
#include "log/SessionStream.h"

#include <cstdio>
#include <string>

namespace qel {

// Writes the report the options ask for (not a chart image) from the log at logPath; returns
// the exit status, messages go to err. The text table, and the JSON table of a period that
// begins at the earliest session, read the log twice: the column widths and the period's begin
// are known only at its end.
int StreamReport(const TReportOptions& options, const std::string& logPath, TOutput& out,
                 std::FILE* err, const TStreamOptions& streamOptions = {});

} // namespace qel
