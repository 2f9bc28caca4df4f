#include "record/LogAppend.h"

#include "posix/ErrorText.h"
#include "posix/FileDescriptor.h"
#include "posix/PrivateFolder.h"
#include "posix/WholeWrite.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qel {

namespace {

constexpr std::string_view kNotRegularFile = "not a regular file";

// Holds an exclusive flock on a descriptor for its scope.
class TExclusiveLock {
public:
    explicit TExclusiveLock(int fd) : m_fd(fd) {
        while ((m_error = ::flock(fd, LOCK_EX) == 0 ? 0 : errno) == EINTR) {
        }
    }
    ~TExclusiveLock() {
        if (m_error == 0)
            ::flock(m_fd, LOCK_UN);
    }
    TExclusiveLock(const TExclusiveLock&) = delete;
    TExclusiveLock& operator=(const TExclusiveLock&) = delete;
    int Error() const { return m_error; }

private:
    int m_fd;
    int m_error = 0;
};

// Whether the last byte of a file of size bytes is other than a line feed.
bool LacksFinalLineFeed(int fd, off_t size) {
    if (size == 0)
        return false;
    char last = '\n';
    ssize_t read = 0;
    while ((read = ::pread(fd, &last, 1, size - 1)) < 0 && errno == EINTR) {
    }
    return read == 1 && last != '\n';
}

} // namespace

TWriteResult AppendToLog(const std::string& logPath, std::string_view line) {
    const std::filesystem::path folder = std::filesystem::path(logPath).parent_path();
    if (!folder.empty())
        if (TWriteResult fault = MakePrivateFolders(folder.string()))
            return fault;
    // O_NONBLOCK: a FIFO in the log's place must not block the open; O_RDWR for the last byte.
    const TFileDescriptor log =
        OpenFile(logPath, O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY, 0600);
    if (!log.IsOpen())
        return TWriteFault{logPath, errno == EISDIR || errno == ENXIO ? std::string(kNotRegularFile)
                                                                      : ErrorText(errno)};
    struct stat status {};
    if (::fstat(log.Get(), &status) != 0)
        return TWriteFault{logPath, ErrorText(errno)};
    if (!S_ISREG(status.st_mode))
        return TWriteFault{logPath, std::string(kNotRegularFile)};

    const TExclusiveLock lock(log.Get());
    if (lock.Error() != 0)
        return TWriteFault{logPath, ErrorText(lock.Error())};
    // The size under the lock: no other writer changes it until this write is done.
    if (::fstat(log.Get(), &status) != 0)
        return TWriteFault{logPath, ErrorText(errno)};
    std::string bytes;
    bytes.reserve(line.size() + 2);
    if (LacksFinalLineFeed(log.Get(), status.st_size))
        bytes += '\n';
    bytes.append(line) += '\n';
    if (const int error = WriteAll(log.Get(), bytes); error != 0) {
        // A part of the line would glue the next one to it: take back what this write added.
        if (::ftruncate(log.Get(), status.st_size) != 0) {
            // Nothing more can be done; the next append starts a new line anyway.
        }
        return TWriteFault{logPath, ErrorText(error)};
    }
    return std::nullopt;
}

} // namespace qel
