// Opening the session log: only a regular file, after following links, is a log. A folder, a
// device or a FIFO is a log that cannot be opened, as it is where the editor runs; opening one
// never blocks.
#pragma once

#include "posix/FileDescriptor.h"

#include <string>

namespace qel {

// The regular file at path, open for reading in blocking mode; not open when the path cannot
// be opened or is not a regular file.
TFileDescriptor OpenRegularFile(const std::string& path);

} // namespace qel
