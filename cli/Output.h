// Buffered output of a whole report: the text is built in a buffer and written out in large
// blocks, and a failed write is reported instead of passing for success.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace qel {

class TOutput {
public:
    explicit TOutput(std::FILE* file) : m_file(file) { m_buffer.reserve(kBlockSize * 2); }
    ~TOutput() { Finish(); }
    TOutput(const TOutput&) = delete;
    TOutput& operator=(const TOutput&) = delete;

    // The buffer to append to; call Flush() now and then when writing many rows.
    std::string& Buffer() { return m_buffer; }
    TOutput& operator<<(std::string_view text) {
        m_buffer += text;
        return *this;
    }
    TOutput& operator<<(char c) {
        m_buffer += c;
        return *this;
    }
    // Appends a text, written out at once when it is a block or more.
    void Write(std::string_view text) {
        if (text.size() < kBlockSize) {
            m_buffer += text;
            Flush();
            return;
        }
        WriteOut();
        WriteOut(text);
    }
    // Drops what is buffered and not yet written: the output of a run that ends in an error
    // before anything was written.
    void Discard() { m_buffer.clear(); }
    // Writes the buffer out once it holds a block.
    void Flush() {
        if (m_buffer.size() >= kBlockSize)
            WriteOut();
    }
    // Writes everything out; false when any write failed.
    bool Finish() {
        WriteOut();
        if (std::fflush(m_file) != 0)
            m_failed = true;
        return !m_failed && std::ferror(m_file) == 0;
    }

private:
    static constexpr std::size_t kBlockSize = std::size_t{1} << 20;

    void WriteOut() {
        WriteOut(m_buffer);
        m_buffer.clear();
    }
    void WriteOut(std::string_view text) {
        if (!text.empty() && std::fwrite(text.data(), 1, text.size(), m_file) != text.size())
            m_failed = true;
    }

    std::FILE* m_file;
    std::string m_buffer;
    bool m_failed = false;
};

} // namespace qel
