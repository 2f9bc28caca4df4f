// Where the session log is: beside the program, as the editor lays it out, when that file is
// there; otherwise where an installed editor keeps its per-user data.
#pragma once

#include <string>
#include <string_view>

namespace qel {

// The per-user log: $XDG_DATA_HOME/qel-text-editor/stats.log, or
// ~/.local/share/qel-text-editor/stats.log when xdgDataHome is null, empty or not an absolute
// path. Empty when neither that nor home (null or empty) gives an absolute path.
std::string UserLogPath(const char* xdgDataHome, const char* home);

// stats.log in programDir when that path exists (whatever it is: a reader reports what is
// wrong with it); otherwise UserLogPath of the environment's XDG_DATA_HOME and HOME, or the
// path beside the program again when the environment names no home at all.
std::string FindLogPath(std::string_view programDir);

} // namespace qel
