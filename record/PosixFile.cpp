/*
 * Wraps the POSIX calls for writing files: an owned descriptor, opening and writing that carry on
 * after EINTR, and the making of folders. WriteAll returns an errno value and MakePrivateFolders a
 * path with its reason, while OpenFile returns a descriptor that is not open and leaves the reason
 * in errno.
 */
#include "record/PosixFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace qel {

TFileDescriptor::~TFileDescriptor() {
    if (m_fd >= 0)
        ::close(m_fd);
}

TFileDescriptor& TFileDescriptor::operator=(TFileDescriptor&& other) noexcept {
    // Without this test a self-assignment would close the descriptor and then keep its number.
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.Release();
    }
    return *this;
}

int TFileDescriptor::Release() {
    const int fd = m_fd;
    m_fd = -1;
    return fd;
}

std::string ErrorText(int error) {
    // strerrordesc_np would be the locale-free form; the program runs in the C locale for
    // messages anyway, as it never calls setlocale.
    return std::strerror(error);
}

int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // A write that takes nothing would otherwise repeat with the same bytes, perhaps without
        // end.
        if (written == 0)
            return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

TWriteResult MakePrivateFolders(const std::string& folder) {
    std::filesystem::path path;
    for (const std::filesystem::path& part : std::filesystem::path(folder)) {
        path /= part;
        if (part == "/" || part.empty())
            continue;
        // For "/a/b" this tries "/a", then "/a/b". EEXIST also covers a plain file, which the next
        // mkdir or the check at the end rejects.
        if (::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST)
            continue;
        return TWriteFault{path.string(), ErrorText(errno)};
    }
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0)
        return TWriteFault{folder, ErrorText(errno)};
    if (!S_ISDIR(status.st_mode))
        return TWriteFault{folder, ErrorText(ENOTDIR)};
    return std::nullopt;
}

TFileDescriptor OpenFile(const std::string& path, int flags, unsigned mode) {
    for (;;) {
        // O_CLOEXEC keeps the descriptor from passing to a program started by exec.
        const int fd = ::open(path.c_str(), flags | O_CLOEXEC, static_cast<mode_t>(mode));
        if (fd >= 0 || errno != EINTR)
            return TFileDescriptor(fd);
    }
}

} // namespace qel
