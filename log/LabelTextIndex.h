// The label texts of lines read before (all that follows a line's five numbers) and the label
// combination each gave. A log's lines repeat a few texts over and over, so the reader finds a
// text's combination by one hash and one comparison in one array, and splits a text into its
// tokens only the first time it meets it.
//
// Standard C++.
#pragma once

#include "log/LabelIds.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

class TLabelTextIndex {
public:
    // The most texts held: a log of ever new texts is read the slow way past them, rather
    // than keeping a second copy of every one.
    static constexpr std::size_t kMaxTexts = std::size_t{1} << 16;

    TLabelTextIndex();

    // The combination of a text added before; no value for any other.
    std::optional<TLabelComboId> Find(std::string_view text) const;
    // Adds a text that Find does not know, unless the index is full. Throws std::bad_alloc.
    void Add(std::string_view text, TLabelComboId combo);

private:
    struct TSlot {
        std::uint64_t Hash = 0;
        std::uint32_t Offset = 0; // of the text in m_texts
        std::uint32_t Length = 0;
        TLabelComboId Combo = kNoLabels;
        bool Used = false;
    };

    static std::uint64_t Hash(std::string_view text);
    void Place(const TSlot& slot);

    std::vector<TSlot> m_slots; // open addressing, a power of two, at most half used
    std::string m_texts;
    std::size_t m_count = 0;
};

} // namespace qel
