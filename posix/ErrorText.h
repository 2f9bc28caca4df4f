// The text of an errno value, as the programs' messages give the reason of a failed call.
#pragma once

#include <string>

namespace qel {

// In English: the tools never call setlocale, so the C library's messages stay those of the C
// locale.
std::string ErrorText(int error);

} // namespace qel
