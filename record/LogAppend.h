// Appending one session line to the log: the one way qelstat-record writes it.
#pragma once

#include "posix/WriteFault.h"

#include <string>
#include <string_view>

namespace qel {

// Appends the line and a line feed to the log at logPath, creating the log (0600) and its
// missing folders (0700). One write on an O_APPEND descriptor under an exclusive flock, so
// concurrent writers never interleave; a log whose last byte is not a line feed gets one first,
// in the same write. Only a regular file is written. The log is otherwise never read, and never
// rewritten: a write that fails part way takes back only its own bytes.
TWriteResult AppendToLog(const std::string& logPath, std::string_view line);

} // namespace qel
