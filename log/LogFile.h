// Opening the session log: only a regular file, after following links, is a log. A folder, a
// device or a FIFO is a log that cannot be opened, as it is where the editor runs; opening one
// never blocks.
#pragma once

#include <string>

namespace qel {

// A descriptor of the regular file at path, open for reading in blocking mode; -1 when the
// path cannot be opened or is not a regular file.
int OpenRegularFile(const std::string& path);

} // namespace qel
