// Opening the session log: only a regular file, after following links, is a log. A folder, a
// device or a FIFO is a log that cannot be opened, as it is where the editor runs; opening one
// never blocks.
#pragma once

#include <string>
#include <unistd.h>

namespace qel {

// A descriptor of the regular file at path, open for reading in blocking mode; -1 when the
// path cannot be opened or is not a regular file.
int OpenRegularFile(const std::string& path);

// Closes the descriptor it holds.
class TFileDescriptor {
public:
    explicit TFileDescriptor(int fd) : m_fd(fd) {}
    ~TFileDescriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace qel
