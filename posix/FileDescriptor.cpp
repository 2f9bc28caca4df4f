/*
 * Closes a descriptor with its owner, moves ownership through Release, and opens files without
 * letting an interrupting signal count as a failure.
 */
#include "posix/FileDescriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace qel {

TFileDescriptor::~TFileDescriptor() {
    if (m_fd >= 0) {
        const int saved = errno;
        ::close(m_fd);
        errno = saved;
    }
}

TFileDescriptor& TFileDescriptor::operator=(TFileDescriptor&& other) noexcept {
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.Release();
    }
    return *this;
}

int TFileDescriptor::Release() {
    const int fd = m_fd;
    // -1 marks the object as empty, so neither its destructor nor a later assignment closes the
    // descriptor again.
    m_fd = -1;
    return fd;
}

TFileDescriptor OpenFile(const std::string& path, int flags, unsigned mode) {
    for (;;) {
        const int fd = ::open(path.c_str(), flags | O_CLOEXEC, static_cast<mode_t>(mode));
        if (fd >= 0 || errno != EINTR)
            return TFileDescriptor(fd);
    }
}

} // namespace qel
