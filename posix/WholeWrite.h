// Writing bytes whole to a descriptor: write(2) may take only a part, or be interrupted by a
// signal before it takes any.
#pragma once

#include <string_view>

namespace qel {

// Writes all bytes, continuing after short writes and interruptions; 0, or the errno of the
// write that failed (EIO for a write that took nothing and told no error).
int WriteAll(int fd, std::string_view bytes);

} // namespace qel
