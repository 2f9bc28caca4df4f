// The folder of the running program (from /proc/self/exe), where the build tree keeps the log
// and the image module: both tools look for the default log beside themselves.
#pragma once

#include <string>

namespace qel {

// Empty when the system does not say where the program is.
std::string ProgramFolder();

} // namespace qel
