// The folder of the running program, where the build tree keeps the log and the image module.
#pragma once

#include <string>

namespace qel {

// Empty when the system does not say where the program is.
std::string ProgramFolder();

} // namespace qel
