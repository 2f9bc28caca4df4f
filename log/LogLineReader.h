// The lines of a session log, from a file read in large chunks or from text in memory. Each
// line comes without its line feed and cut to its first TStatLog::kMaxLineLength characters;
// the rest of a longer line is skipped. A last line without a line feed is a line too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace qel {

class TLogLineReader {
public:
    static constexpr std::size_t kDefaultChunkSize = std::size_t{4} << 20;

    // Lines of text held by the caller, which must outlive the reader.
    explicit TLogLineReader(std::string_view text);
    // Lines of an open file descriptor, read chunkSize bytes at a time (at least twice the
    // longest line). The caller keeps the descriptor open and closes it. Throws std::bad_alloc
    // when the buffer cannot be had.
    explicit TLogLineReader(int fd, std::size_t chunkSize = kDefaultChunkSize);
    // Lines of the part of a regular file from offset on, up to end (exclusive) or, when end
    // has no value, to the end of the file; read with pread, so the descriptor's position is
    // neither used nor moved and two readers may share it. offset must begin a line.
    TLogLineReader(int fd, std::uint64_t offset, std::optional<std::uint64_t> end,
                   std::size_t chunkSize = kDefaultChunkSize);

    // Reads the part of the file from offset up to end next, as the constructor above does,
    // keeping the buffer: for a reader that takes one part after another.
    void Restart(std::uint64_t offset, std::optional<std::uint64_t> end);

    TLogLineReader(const TLogLineReader&) = delete;
    TLogLineReader& operator=(const TLogLineReader&) = delete;

    // The next line, valid until the next call; no value at the end. A read error ends the
    // lines as the end of the file does.
    std::optional<std::string_view> Next();

    // The whole lines that are buffered and not yet handed out, each with its line feed, for a
    // caller that takes lines itself; Skip(n) then passes the first n bytes of them, which must
    // end lines. Empty when no whole line is buffered: Next() reads on.
    std::string_view BufferedLines();
    void Skip(std::size_t bytes) { m_pos += bytes; }

    // A read error ended the lines early.
    bool ReadFailed() const { return m_readFailed; }

    // Where the line that Next gave last begins, as an offset into the file (or the text).
    std::uint64_t LineStart() const { return m_lineStart; }
    // Whether that line ended with a line feed; false for a last line without one.
    bool LineEnded() const { return m_lineEnded; }
    // Whether that line was longer than the longest line read, and so cut.
    bool LineCut() const { return m_lineCut; }
    // The offset just past the last byte read: the end of what the lines came from.
    std::uint64_t Position() const { return m_base + m_end; }

private:
    // Pages mapped straight from the system, so that they go back to it when the reader ends
    // instead of staying in the heap beside the store.
    struct PageUnmapper {
        std::size_t Size;
        void operator()(char* pages) const;
    };

    void FillAfterTail();
    // One read into the buffer at m_end: the number of bytes, 0 at the end, -1 on an error.
    long ReadSome();
    std::string_view KeepLongLineAndSkipRest();

    int m_fd = -1;
    std::size_t m_capacity = 0;
    std::unique_ptr<char, PageUnmapper> m_buffer;
    std::unique_ptr<char[]> m_longLine; // the kept part of a line longer than the buffer holds
    const char* m_data = nullptr;
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
    std::size_t m_linesEnd = 0;   // just after the last line feed of the buffered bytes
    bool m_linesEndKnown = false; // m_linesEnd belongs to what the buffer holds now
    bool m_atEnd = true;
    bool m_readFailed = false;
    bool m_positioned = false;           // pread from m_offset instead of read
    std::uint64_t m_offset = 0;          // where the next pread starts
    std::optional<std::uint64_t> m_stop; // where the part ends, if not at the end of the file
    std::uint64_t m_base = 0;            // the offset of m_data[0] in the file
    std::uint64_t m_lineStart = 0;
    bool m_lineEnded = true;
    bool m_lineCut = false;
};

} // namespace qel
