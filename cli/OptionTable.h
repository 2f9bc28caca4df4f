// The options of qelstat-report, one row each (options/OptionRow.h): the one source that the
// parser reads and that --help, the man page and the completions are written from. The names
// an option accepts come from the tables that define them (ranges, formats and kinds here,
// groupings and measures in charts/ and measures/).
#pragma once

#include "cli/ReportArguments.h"
#include "options/CommandLine.h"
#include "options/OptionRow.h"

#include <span>

namespace qel {

// The rows in the order of the option list in --help.
std::span<const TOptionRow<TReportArguments>> ReportOptionRows();

// The program, the forms of its synopsis and its options, as --help, the man page and the
// completions show them.
TCommandLine ReportCommandLine();

} // namespace qel
