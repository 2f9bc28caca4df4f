// The one descriptor type of the programs: a POSIX file descriptor owned by one object and
// closed with it, and open(2) as every part opens a file.
#pragma once

#include <string>

namespace qel {

class TFileDescriptor {
public:
    TFileDescriptor() = default;
    explicit TFileDescriptor(int fd) : m_fd(fd) {}
    // Closes the descriptor; errno stays as it was, so that a fault read from it after the
    // descriptor went out of scope is still the fault's.
    ~TFileDescriptor();
    TFileDescriptor(TFileDescriptor&& other) noexcept : m_fd(other.Release()) {}
    TFileDescriptor& operator=(TFileDescriptor&& other) noexcept;
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;

    int Get() const { return m_fd; }
    bool IsOpen() const { return m_fd >= 0; }
    // Hands the descriptor over; this object closes nothing any more.
    int Release();

private:
    int m_fd = -1;
};

// Opens a path with open(2), close-on-exec, retried on EINTR; a descriptor that is not open
// when the call failed, errno telling why.
TFileDescriptor OpenFile(const std::string& path, int flags, unsigned mode = 0);

} // namespace qel
