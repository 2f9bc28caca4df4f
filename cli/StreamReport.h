// qelstat-report's table, summary and chart points computed while the log is read, with no
// record kept per session: memory does not grow with the log, and a large log is read and
// rendered by two threads at once. The output is the one the store gives, byte for byte.
#pragma once

#include "cli/Output.h"
#include "cli/ReportOptions.h"
#include "log/SessionStream.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace qel {

// The log path that names standard input.
inline constexpr std::string_view kStandardInput = "-";

// Whether the report the options ask for reads the log twice: the text table (its column
// widths come first) and the JSON table of a period that begins at the earliest session (its
// begin comes first).
bool StreamReadsLogTwice(const TReportOptions& options);

// Writes the report the options ask for (not a chart image) from the log at logPath ("-":
// standard input, which is read once only); returns the exit status, messages go to err.
int StreamReport(const TReportOptions& options, const std::string& logPath, TOutput& out,
                 std::FILE* err, const TStreamOptions& streamOptions = {});

} // namespace qel
