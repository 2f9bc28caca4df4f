#include "report/DaySet.h"

#include <algorithm>
#include <bit>

namespace qel {

namespace {

// The multiple of 64 at or below a day, also for days before day 0.
std::int64_t WordStart(std::int64_t day) {
    return day >= 0 ? day / 64 * 64 : -((-day + 63) / 64 * 64);
}

} // namespace

void TDaySet::Grow(std::int64_t day) {
    const std::int64_t dayWord = WordStart(day);
    if (m_words.empty()) {
        m_base = dayWord;
        m_words.assign(1, 0);
        return;
    }
    // At least double the span on the side it grows, so that a log read backwards in time
    // costs a few copies only.
    const std::int64_t wordCount = static_cast<std::int64_t>(m_words.size());
    std::int64_t newBase = m_base;
    std::int64_t newEnd = m_base + Span();
    if (day < m_base)
        newBase = std::min(dayWord, m_base - wordCount * 64);
    else
        newEnd = std::max(dayWord + 64, newEnd + wordCount * 64);
    std::vector<std::uint64_t> words(static_cast<std::size_t>((newEnd - newBase) / 64), 0);
    std::copy(m_words.begin(), m_words.end(),
              words.begin() + static_cast<std::ptrdiff_t>((m_base - newBase) / 64));
    m_words = std::move(words);
    m_base = newBase;
}

void TDaySet::Merge(const TDaySet& other) {
    if (other.m_words.empty())
        return;
    const std::int64_t first = other.FirstDay();
    const std::int64_t last = other.LastDay();
    Insert(first);
    Insert(last);
    // Only the words between the first and last day: other's span may reach beyond ours.
    for (std::int64_t word = WordStart(first); word <= WordStart(last); word += 64)
        m_words[static_cast<std::size_t>((word - m_base) / 64)] |=
            other.m_words[static_cast<std::size_t>((word - other.m_base) / 64)];
}

std::int64_t TDaySet::Count() const {
    std::int64_t count = 0;
    for (const std::uint64_t word : m_words)
        count += std::popcount(word);
    return count;
}

std::int64_t TDaySet::FirstDay() const {
    for (std::size_t i = 0; i < m_words.size(); ++i)
        if (m_words[i] != 0)
            return m_base + static_cast<std::int64_t>(i) * 64 + std::countr_zero(m_words[i]);
    return m_base;
}

std::int64_t TDaySet::LastDay() const {
    for (std::size_t i = m_words.size(); i-- > 0;)
        if (m_words[i] != 0)
            return m_base + static_cast<std::int64_t>(i) * 64 + 63 - std::countl_zero(m_words[i]);
    return m_base;
}

} // namespace qel
