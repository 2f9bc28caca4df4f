// The texts of qelstat-record about itself: --help, --version and a usage error.
#pragma once

#include <string>
#include <string_view>

namespace qel {

inline constexpr std::string_view kRecordProgramName = "qelstat-record";

std::string RecordUsage();
std::string RecordVersion();
// The fault on one line, then a hint to --help.
std::string RecordUsageErrorText(std::string_view fault);

} // namespace qel
