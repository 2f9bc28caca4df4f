/*
 * Keeps the added texts back to back in one string and finds them through a linear-probing table
 * whose slots hold hash, offset, length and combination. Add doubles the table before it would be
 * more than half full, so the probing loops of Find and Place always reach a free slot and end.
 */
#include "log/LabelTextIndex.h"

#include <cstring>
#include <limits>

namespace qel {

namespace {

// Must be a power of two, because hash & (size - 1) picks the slot; doubling keeps it one.
constexpr std::size_t kFirstSlots = 64;

} // namespace

TLabelTextIndex::TLabelTextIndex() : m_slots(kFirstSlots) {}

// Eight bytes at a time: a line's text is hashed once per line, so a byte-wise hash would cost
// several times as much.
std::uint64_t TLabelTextIndex::Hash(std::string_view text) {
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;
    std::uint64_t hash = text.size() * kMultiplier;
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, 8);
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> 29;
    }
    // The last 0 to 7 bytes, padded with zeros. The length is in the starting value, so texts that
    // differ just in trailing NULs start apart.
    std::uint64_t tail = 0;
    std::memcpy(&tail, text.data() + at, text.size() - at);
    hash = (hash ^ tail) * kMultiplier;
    return hash ^ (hash >> 32);
}

std::optional<TLabelComboId> TLabelTextIndex::Find(std::string_view text) const {
    const std::uint64_t hash = Hash(text);
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const TSlot& slot = m_slots[i];
        if (!slot.Used)
            return std::nullopt;
        if (slot.Hash == hash && slot.Length == text.size() &&
            std::memcmp(m_texts.data() + slot.Offset, text.data(), text.size()) == 0)
            return slot.Combo;
    }
}

void TLabelTextIndex::Add(std::string_view text, TLabelComboId combo) {
    if (m_count >= kMaxTexts ||
        m_texts.size() + text.size() > std::numeric_limits<std::uint32_t>::max())
        return;
    // With 64 slots the 33rd text doubles the table, as 2 * 33 > 64. Used slots are placed anew
    // because the wider mask can move them.
    if (2 * (m_count + 1) > m_slots.size()) {
        std::vector<TSlot> old(2 * m_slots.size());
        old.swap(m_slots);
        for (const TSlot& slot : old)
            if (slot.Used)
                Place(slot);
    }
    // The offset is the size before the append, so the slot must be built first.
    const TSlot slot{Hash(text), static_cast<std::uint32_t>(m_texts.size()),
                     static_cast<std::uint32_t>(text.size()), combo, true};
    m_texts.append(text);
    Place(slot);
    ++m_count;
}

void TLabelTextIndex::Place(const TSlot& slot) {
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = slot.Hash & mask;
    while (m_slots[i].Used)
        i = (i + 1) & mask;
    m_slots[i] = slot;
}

} // namespace qel
