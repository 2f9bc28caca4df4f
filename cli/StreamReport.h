// qelstat-report's outputs computed while the log is read, with no record kept per session:
// memory does not grow with the log (but for the rows' texts that the text table and a JSON
// table beginning at the earliest session keep when the log comes from standard input), and a
// large log is read and rendered by two threads at once.
#pragma once

#include "cli/Output.h"
#include "cli/ReportOptions.h"
#include "log/SessionStream.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace qel {

class TTranslations;

// The log path that names standard input.
inline constexpr std::string_view kStandardInput = "-";

// Writes the report the options ask for (the table, the summary, a chart's points or its image)
// from the log at logPath ("-": standard input, which is read once only); returns the exit
// status, messages go to err.
int StreamReport(const TReportOptions& options, const std::string& logPath, TOutput& out,
                 std::FILE* err, const TStreamOptions& streamOptions = {},
                 const TTranslations* translations = nullptr);

// "qelstat-report: PATH: text": a message about the log, naming the one that was tried.
std::string LogReadingMessage(std::string_view logPath, std::string_view text);

} // namespace qel
