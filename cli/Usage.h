// The texts of qelstat-report about itself: --help, written from the option table, --version,
// and the lines of a usage error.
#pragma once

#include <string>
#include <string_view>

namespace qel {

class TTextCatalog;

inline constexpr std::string_view kReportProgramName = "qelstat-report";

// The whole --help text, ending with a line feed, in the language of catalog (English
// without); the options, their values and the names they take stay as typed.
std::string ReportUsage(const TTextCatalog* catalog = nullptr);

// "qelstat-report VERSION" and a line feed.
std::string ReportVersion();

// What a usage error prints on standard error: the fault on one line, then a hint to --help.
std::string UsageErrorText(std::string_view fault, const TTextCatalog* catalog = nullptr);

} // namespace qel
