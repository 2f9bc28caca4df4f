// The POSIX calls qelstat-record builds on: a descriptor closed with its scope, whole writes
// through short writes and interruptions, and private folders.
#pragma once

#include "record/WriteFault.h"

#include <string>
#include <string_view>

namespace qel {

class TFileDescriptor {
public:
    TFileDescriptor() = default;
    explicit TFileDescriptor(int fd) : m_fd(fd) {}
    ~TFileDescriptor();
    TFileDescriptor(TFileDescriptor&& other) noexcept : m_fd(other.Release()) {}
    TFileDescriptor& operator=(TFileDescriptor&& other) noexcept;
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;

    int Get() const { return m_fd; }
    bool IsOpen() const { return m_fd >= 0; }
    int Release();

private:
    int m_fd = -1;
};

// The text of errno's value, in English whatever the locale (the message is the program's).
std::string ErrorText(int error);

// Writes all bytes, continuing after short writes and interruptions; 0 or the errno of the
// write that failed.
int WriteAll(int fd, std::string_view bytes);

// Creates the folder and those above it that are missing, each readable by the user only
// (0700); folders that exist are left as they are.
TWriteResult MakePrivateFolders(const std::string& folder);

// Opens a path with open(2), retried on EINTR.
TFileDescriptor OpenFile(const std::string& path, int flags, unsigned mode = 0);

} // namespace qel
