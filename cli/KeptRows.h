// Rows kept until the head that goes before them is known (the text table's widths, a JSON
// table's begin) when the log can be read only once: a block in memory, the rest in an unnamed
// temporary file, so that memory stays the same whatever the log's size.
#pragma once

#include "posix/FileDescriptor.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace qel {

class TKeptRows {
public:
    TKeptRows() = default;
    TKeptRows(const TKeptRows&) = delete;
    TKeptRows& operator=(const TKeptRows&) = delete;

    void Append(std::string_view text);

    // Hands the text back in the order appended, in pieces of any size, to piece(std::string_view).
    template <typename Piece>
    void ForEachPiece(Piece&& piece) {
        if (m_file.IsOpen()) {
            std::string block;
            for (std::size_t offset = 0; ReadBlock(offset, block); offset += block.size())
                piece(std::string_view(block));
        }
        piece(std::string_view(m_buffer));
    }

    // Empty while every row is kept; otherwise why they could not be.
    const std::string& Error() const { return m_error; }

private:
    static constexpr std::size_t kBlockSize = std::size_t{1} << 20;

    void Spill();
    bool ReadBlock(std::size_t offset, std::string& block);
    void Fail(std::string_view what, int error);

    std::string m_buffer;
    TFileDescriptor m_file;
    std::size_t m_spilled = 0; // bytes in the file
    std::string m_error;
};

} // namespace qel
