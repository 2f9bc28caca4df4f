/*
 * Hands out lines as views into one buffer that is refilled when no whole line is left. Next looks
 * for a line feed from m_pos; without one it calls FillAfterTail, or KeepLongLineAndSkipRest once
 * the unfinished line has reached the length limit. BufferedLines and Skip work on the same m_pos,
 * so a caller may mix them with Next. m_base + m_pos is the offset of the next unread byte, and
 * each refill must keep that sum unchanged.
 */
#include "log/LogLineReader.h"

#include "log/StatLog.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <sys/mman.h>
#include <unistd.h>

namespace qel {

namespace {

constexpr std::size_t kMaxLine = TStatLog::kMaxLineLength;

std::string_view Cut(const char* first, std::size_t length) {
    return {first, std::min(length, kMaxLine)};
}

char* MapPages(std::size_t size) {
    void* pages = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED)
        throw std::bad_alloc();
    return static_cast<char*>(pages);
}

} // namespace

// With m_atEnd set from the start, Next never tries to fill, so the missing descriptor and buffer
// are not touched.
TLogLineReader::TLogLineReader(std::string_view text)
    : m_data(text.data()), m_end(text.size()), m_atEnd(true) {}

// The initialisers rely on the order of the members: m_capacity comes before m_buffer, and
// m_buffer before m_data. The least capacity leaves room to read after any tail that Next keeps,
// which is shorter than kMaxLine.
TLogLineReader::TLogLineReader(int fd, std::size_t chunkSize)
    : m_fd(fd), m_capacity(std::max(chunkSize, 2 * kMaxLine + 2)),
      m_buffer(MapPages(m_capacity), PageUnmapper{m_capacity}),
      m_longLine(std::make_unique_for_overwrite<char[]>(kMaxLine)), m_data(m_buffer.get()),
      m_atEnd(false) {}

TLogLineReader::TLogLineReader(int fd, std::uint64_t offset, std::optional<std::uint64_t> end,
                               std::size_t chunkSize)
    : TLogLineReader(fd, chunkSize) {
    Restart(offset, end);
}

// Whatever is still buffered is dropped. m_end = 0 makes the next call of Next fill the buffer
// from the new offset.
void TLogLineReader::Restart(std::uint64_t offset, std::optional<std::uint64_t> end) {
    m_positioned = true;
    m_offset = offset;
    m_base = offset;
    m_stop = end;
    m_pos = 0;
    m_end = 0;
    m_linesEndKnown = false;
    m_atEnd = false;
    m_readFailed = false;
}

void TLogLineReader::PageUnmapper::operator()(char* pages) const {
    ::munmap(pages, Size);
}

std::optional<std::string_view> TLogLineReader::Next() {
    for (;;) {
        const char* const first = m_data + m_pos;
        const std::size_t left = m_end - m_pos;
        // A line feed anywhere in the buffer ends the line here, even when the line is longer than
        // kMaxLine; Cut then shortens the view while m_pos passes the whole line.
        const void* lf = left != 0 ? std::memchr(first, '\n', left) : nullptr;
        if (lf != nullptr) {
            const auto length = static_cast<std::size_t>(static_cast<const char*>(lf) - first);
            m_lineStart = m_base + m_pos;
            m_lineEnded = true;
            m_lineCut = length > kMaxLine;
            m_pos += length + 1;
            return Cut(first, length);
        }
        if (m_atEnd) {
            if (left == 0)
                return std::nullopt;
            m_lineStart = m_base + m_pos;
            m_lineEnded = false;
            m_lineCut = left > kMaxLine;
            m_pos = m_end;
            return Cut(first, left);
        }
        // No line feed among at least kMaxLine bytes: the part to keep is complete, and reading on
        // could fill the buffer without finding the line's end.
        if (left >= kMaxLine)
            return KeepLongLineAndSkipRest();
        // Either adds bytes or sets m_atEnd, so the loop makes progress.
        FillAfterTail();
    }
}

std::string_view TLogLineReader::BufferedLines() {
    // The last line feed is looked for once per filling of the buffer.
    if (!m_linesEndKnown) {
        m_linesEndKnown = true;
        // m_linesEnd is an index into the buffer, not a count, so it stays right while Next and
        // Skip advance m_pos; only a refill or Restart makes it stale.
        const void* lf = m_end > m_pos ? ::memrchr(m_data + m_pos, '\n', m_end - m_pos) : nullptr;
        m_linesEnd = lf == nullptr
                         ? m_pos
                         : static_cast<std::size_t>(static_cast<const char*>(lf) - m_data) + 1;
    }
    if (m_linesEnd <= m_pos)
        return {};
    return {m_data + m_pos, m_linesEnd - m_pos};
}

// Moves the unfinished line to the front of the buffer and reads more after it.
void TLogLineReader::FillAfterTail() {
    const std::size_t tail = m_end - m_pos;
    std::memmove(m_buffer.get(), m_buffer.get() + m_pos, tail);
    // Must come before m_pos is reset, or the offsets of later lines would be too small.
    m_base += m_pos;
    m_pos = 0;
    m_end = tail;
    m_linesEndKnown = false;
    while (m_end < m_capacity) {
        const long n = ReadSome();
        if (n <= 0) {
            m_atEnd = true;
            // The tail already held stays in the buffer after an error, and Next still gives it as
            // a last line without a line feed.
            m_readFailed = n < 0;
            return;
        }
        m_end += static_cast<std::size_t>(n);
        // A line feed in the new bytes is enough to go on; a short read need not be topped up.
        if (std::memchr(m_buffer.get() + m_end - static_cast<std::size_t>(n), '\n',
                        static_cast<std::size_t>(n)) != nullptr)
            return;
    }
}

long TLogLineReader::ReadSome() {
    std::size_t room = m_capacity - m_end;
    // The inner minimum keeps the unsigned subtraction from wrapping: with a stop of 100 and an
    // offset of 120 the room is 100 - 100 = 0, which reads as the end.
    if (m_stop)
        room = static_cast<std::size_t>(
            std::min<std::uint64_t>(room, *m_stop - std::min(*m_stop, m_offset)));
    if (room == 0)
        return 0;
    for (;;) {
        const ssize_t n =
            m_positioned ? ::pread(m_fd, m_buffer.get() + m_end, room, static_cast<off_t>(m_offset))
                         : ::read(m_fd, m_buffer.get() + m_end, room);
        if (n < 0 && errno == EINTR)
            continue;
        if (n > 0)
            m_offset += static_cast<std::uint64_t>(n);
        return static_cast<long>(n);
    }
}

// The buffer holds the first kMaxLine characters of a line without its line feed: keep them
// apart and read on past the line feed.
std::string_view TLogLineReader::KeepLongLineAndSkipRest() {
    // Copied out because the refills below overwrite the buffer while the returned view must last
    // until the next call.
    std::memcpy(m_longLine.get(), m_buffer.get() + m_pos, kMaxLine);
    m_lineStart = m_base + m_pos;
    m_lineEnded = false;
    m_pos += kMaxLine;
    // Cut when anything but the line feed follows what was kept.
    m_lineCut = false;
    for (;;) {
        const char* const rest = m_buffer.get() + m_pos;
        if (const void* lf = std::memchr(rest, '\n', m_end - m_pos)) {
            // A line of exactly kMaxLine characters has its line feed right at rest and is not
            // cut; with one character more, lf lies past rest and it is.
            m_lineCut = m_lineCut || lf != rest;
            m_pos = static_cast<std::size_t>(static_cast<const char*>(lf) - m_buffer.get()) + 1;
            m_lineEnded = true;
            break;
        }
        m_lineCut = m_lineCut || m_end != m_pos;
        // Everything buffered is passed, so the refill has no tail to keep and the whole buffer is
        // free.
        m_pos = m_end;
        if (m_atEnd)
            break;
        FillAfterTail();
    }
    return {m_longLine.get(), kMaxLine};
}

} // namespace qel
