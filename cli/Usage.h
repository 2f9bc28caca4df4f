// The texts of qelstat-report about itself: --help, built from the option table, --version,
// and the lines of a usage error.
#pragma once

#include <string>
#include <string_view>

namespace qel {

inline constexpr std::string_view kReportProgramName = "qelstat-report";

// The whole --help text, ending with a line feed.
std::string ReportUsage();

// "qelstat-report VERSION" and a line feed.
std::string ReportVersion();

// What a usage error prints on standard error: the fault on one line, then a hint to --help.
std::string UsageErrorText(std::string_view fault);

} // namespace qel
