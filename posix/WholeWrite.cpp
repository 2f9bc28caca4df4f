/*
 * Repeats write(2) on a shrinking view until no bytes are left or an error ends it.
 */
#include "posix/WholeWrite.h"

#include <cerrno>
#include <unistd.h>

namespace qel {

int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (written == 0)
            return EIO;
        // If 4 of 10 bytes were taken, the next pass offers the other 6.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

} // namespace qel
