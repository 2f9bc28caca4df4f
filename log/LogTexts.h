// The names and messages about the session log that the window and the report tool share.
#pragma once

#include "time/TextMarker.h"

#include <cstddef>
#include <string_view>

namespace qel {

// The log's name; it lies beside the programs.
inline constexpr std::string_view kLogFileName = "stats.log";
inline constexpr std::string_view kEmptyLogMessage = QEL_TRANSLATE_NOOP(
    "LogTexts", "Cannot open the \"stats.log\" file or \"stats.log\" file is empty");
inline constexpr std::string_view kOutOfMemoryMessage =
    QEL_TRANSLATE_NOOP("LogTexts", "Not enough memory to read the \"stats.log\" file");

// The command-line session line keeps at most this many bytes.
inline constexpr std::size_t kCommandLineLength = 511;
// The longest part of a log's line that is read; the rest of a longer line is discarded.
inline constexpr std::size_t kMaxLogLineLength = 1022;

} // namespace qel
