// The one descriptor type: it closes what it owns exactly once, hands it over on a move, and
// opens files close-on-exec.
#include "posix/FileDescriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <utility>

namespace qel {
namespace {

bool IsOpenDescriptor(int fd) {
    return ::fcntl(fd, F_GETFD) != -1;
}

TEST(FileDescriptor, ClosesWhatItOwnsAndKeepsErrno) {
    int fd = -1;
    {
        const TFileDescriptor file = OpenFile("/dev/null", O_RDONLY);
        ASSERT_TRUE(file.IsOpen());
        fd = file.Get();
        EXPECT_TRUE(IsOpenDescriptor(fd));
        errno = ENOSPC;
    }
    // The fault that made the scope end is still the one errno tells.
    EXPECT_EQ(errno, ENOSPC);
    EXPECT_FALSE(IsOpenDescriptor(fd));
}

TEST(FileDescriptor, AMoveHandsTheDescriptorOverAndAnAssignmentClosesTheOldOne) {
    TFileDescriptor first = OpenFile("/dev/null", O_RDONLY);
    TFileDescriptor second = OpenFile("/dev/null", O_RDONLY);
    const int firstFd = first.Get();
    const int secondFd = second.Get();
    second = std::move(first);
    EXPECT_FALSE(first.IsOpen());
    EXPECT_EQ(second.Get(), firstFd);
    EXPECT_FALSE(IsOpenDescriptor(secondFd));

    const TFileDescriptor third(std::move(second));
    EXPECT_FALSE(second.IsOpen());
    EXPECT_EQ(third.Get(), firstFd);

    TFileDescriptor released = OpenFile("/dev/null", O_RDONLY);
    const int releasedFd = released.Release();
    EXPECT_FALSE(released.IsOpen());
    EXPECT_TRUE(IsOpenDescriptor(releasedFd));
    ::close(releasedFd);
}

TEST(FileDescriptor, OpensCloseOnExecAndTellsWhyItCannot) {
    const TFileDescriptor file = OpenFile("/dev/null", O_RDONLY);
    EXPECT_NE(::fcntl(file.Get(), F_GETFD) & FD_CLOEXEC, 0);

    const TFileDescriptor missing = OpenFile("/nonexistent-folder/file", O_RDONLY);
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_EQ(errno, ENOENT);
}

} // namespace
} // namespace qel
