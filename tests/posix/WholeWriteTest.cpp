// Writing whole: through writes that a signal cuts short or interrupts, and the fault of a
// write that fails.
#include "posix/WholeWrite.h"

#include "posix/FileDescriptor.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace qel {
namespace {

std::atomic<int> g_signals{0};

// A handler without SA_RESTART: a signal ends a blocked write(2) with the bytes it took so far,
// or with EINTR when it took none.
class InterruptingSignal {
public:
    InterruptingSignal() {
        struct sigaction action {};
        action.sa_handler = [](int) { g_signals.fetch_add(1, std::memory_order_relaxed); };
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;
        ::sigaction(SIGUSR1, &action, &m_old);
    }
    ~InterruptingSignal() { ::sigaction(SIGUSR1, &m_old, nullptr); }
    InterruptingSignal(const InterruptingSignal&) = delete;
    InterruptingSignal& operator=(const InterruptingSignal&) = delete;

private:
    struct sigaction m_old {};
};

TEST(WholeWrite, GoesOnThroughInterruptedAndShortWrites) {
    const InterruptingSignal signal;
    int ends[2] = {-1, -1};
    ASSERT_EQ(::pipe(ends), 0);
    const TFileDescriptor readEnd(ends[0]);
    TFileDescriptor writeEnd(ends[1]);

    std::string bytes(4u << 20, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>('a' + (i * 7 + i / 4093) % 26);
    std::atomic<bool> done{false};
    int result = -1;
    g_signals = 0;
    std::thread writer([&] {
        result = WriteAll(writeEnd.Get(), bytes);
        // The reader sees the end of the pipe, whatever the write did.
        writeEnd = TFileDescriptor();
        done = true;
    });
    // The pipe holds far less than the bytes, so the writer blocks again and again while the
    // signals arrive.
    std::string got;
    char buffer[4096];
    for (;;) {
        if (!done)
            ::pthread_kill(writer.native_handle(), SIGUSR1);
        const ssize_t n = ::read(readEnd.Get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got.append(buffer, static_cast<std::size_t>(n));
    }
    writer.join();
    EXPECT_EQ(result, 0);
    EXPECT_GT(g_signals.load(), 0);
    EXPECT_TRUE(got == bytes) << "the bytes arrived changed, lost or twice";
}

TEST(WholeWrite, TellsTheFaultOfTheWriteThatFailed) {
    const TFileDescriptor full = OpenFile("/dev/full", O_WRONLY);
    ASSERT_TRUE(full.IsOpen());
    EXPECT_EQ(WriteAll(full.Get(), "a line\n"), ENOSPC);

    const TFileDescriptor readOnly = OpenFile("/dev/null", O_RDONLY);
    EXPECT_EQ(WriteAll(readOnly.Get(), "x"), EBADF);
    // Nothing to write is no write at all.
    EXPECT_EQ(WriteAll(readOnly.Get(), ""), 0);
}

} // namespace
} // namespace qel
