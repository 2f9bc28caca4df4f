/*
 * Numbers each distinct label value and combination by its position in a vector, with a hash map
 * beside it that leads from the content back to the number. Adding looks in the map first and
 * appends only what is missing. A whole set of labels is added value by value, and the ids so
 * obtained form the combination to look up or add.
 */
#include "log/LabelTable.h"

#include <limits>
#include <new>

namespace qel {

namespace {

// A new id for a list of count entries; the ids' range running out counts as memory running
// out, as no log of that many names fits in memory anyway.
template <typename Id>
Id NextId(std::size_t count) {
    if (count > std::numeric_limits<Id>::max())
        throw std::bad_alloc();
    return static_cast<Id>(count);
}

} // namespace

std::size_t TLabelTable::ComboHash::operator()(const TLabelCombo& combo) const {
    std::size_t hash = 0;
    // Multiplying after each xor makes an id's position count: 1 then 0 gives the multiplier
    // squared (wrapped), 0 then 1 the multiplier itself.
    for (const TLabelValueId id : combo.Values)
        hash = (hash ^ id) * 0x100000001B3ULL;
    return hash;
}

TLabelTable::TLabelTable() {
    for (const TLabelKey key : kLabelKeys) {
        const auto index = static_cast<std::size_t>(key);
        // The map needs the entry too, so that adding "" later finds id 0 and appends no second
        // empty value.
        m_values[index].emplace_back();
        m_valueIds[index].emplace(std::string(), kNoLabelValue);
    }
    m_combos.emplace_back();
    m_comboIds.emplace(TLabelCombo{}, kNoLabels);
}

std::optional<TLabelValueId> TLabelTable::FindValue(TLabelKey key, std::string_view value) const {
    const ValueIndex& ids = m_valueIds[static_cast<std::size_t>(key)];
    const auto found = ids.find(value);
    if (found == ids.end())
        return std::nullopt;
    return found->second;
}

TSessionLabels TLabelTable::Labels(TLabelComboId combo) const {
    TSessionLabels labels;
    for (const TLabelKey key : kLabelKeys)
        labels[key] = Value(key, ValueId(combo, key));
    return labels;
}

TLabelValueId TLabelTable::AddValue(TLabelKey key, std::string_view value) {
    const auto index = static_cast<std::size_t>(key);
    if (const std::optional<TLabelValueId> found = FindValue(key, value))
        return *found;
    std::vector<std::string>& values = m_values[index];
    const auto id = NextId<TLabelValueId>(values.size());
    values.emplace_back(value);
    // If the map cannot take the entry, the value is taken off the list again, as FindValue would
    // never find it there.
    try {
        m_valueIds[index].emplace(values.back(), id);
    } catch (...) {
        values.pop_back();
        throw;
    }
    return id;
}

TLabelComboId TLabelTable::AddCombo(const TLabelCombo& combo) {
    if (const auto found = m_comboIds.find(combo); found != m_comboIds.end())
        return found->second;
    const auto id = NextId<TLabelComboId>(m_combos.size());
    m_combos.push_back(combo);
    try {
        m_comboIds.emplace(combo, id);
    } catch (...) {
        m_combos.pop_back();
        throw;
    }
    return id;
}

TLabelComboId TLabelTable::AddLabels(const TSessionLabels& labels) {
    TLabelCombo combo;
    for (const TLabelKey key : kLabelKeys)
        combo[key] = AddValue(key, labels[key]);
    return AddCombo(combo);
}

TLabelComboId TLabelTable::AddComboOf(const TLabelTable& other, TLabelComboId combo) {
    TLabelCombo here;
    // Ids differ between tables, so each value crosses over as text: id 3 there may be id 1 here.
    for (const TLabelKey key : kLabelKeys)
        here[key] = AddValue(key, other.Value(key, other.ValueId(combo, key)));
    return AddCombo(here);
}

} // namespace qel
