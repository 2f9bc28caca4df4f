// A set of day numbers as one bit a day: its memory grows with the days it spans, never with
// the number of sessions that mark them.
#pragma once

#include <cstdint>
#include <vector>

namespace qel {

class TDaySet {
public:
    // Throws std::bad_alloc when the span cannot grow; the set stays as it was.
    void Insert(std::int64_t day) {
        if (day == m_lastInserted)
            return; // sessions come mostly in time order, several a day
        if (day < m_base || day >= m_base + Span())
            Grow(day);
        const std::uint64_t offset = static_cast<std::uint64_t>(day - m_base);
        m_words[offset / 64] |= std::uint64_t{1} << (offset % 64);
        m_lastInserted = day;
    }
    bool Contains(std::int64_t day) const {
        if (day < m_base || day >= m_base + Span())
            return false;
        const std::uint64_t offset = static_cast<std::uint64_t>(day - m_base);
        return (m_words[offset / 64] >> (offset % 64) & 1) != 0;
    }
    // Adds every day of other.
    void Merge(const TDaySet& other);
    // The number of days in the set.
    std::int64_t Count() const;
    bool Empty() const { return m_words.empty(); }
    // The earliest and latest day of a set that is not empty.
    std::int64_t FirstDay() const;
    std::int64_t LastDay() const;

private:
    std::int64_t Span() const { return static_cast<std::int64_t>(m_words.size()) * 64; }
    void Grow(std::int64_t day);

    std::int64_t m_base = 0; // the day of bit 0 of the first word, a multiple of 64
    std::vector<std::uint64_t> m_words;
    std::int64_t m_lastInserted = INT64_MIN;
};

} // namespace qel
