/*
 * Tests sessions against the chosen label names, either by comparing decoded text or through byte
 * arrays indexed by ids. Update fills those arrays from a label table, values first and then
 * combinations, and goes on from where it stopped once the table has grown. The sink puts each
 * block through such a match: Prepare selects and measures the block in its lane's state, and
 * Consume, called afterwards for the same lane and block, adds those figures to the totals and
 * passes the selection on.
 */
#include "log/LabelFilter.h"

#include "log/StatLog.h"

#include <algorithm>

namespace qel {

void TLabelFilter::Add(TLabelKey key, std::string_view name) {
    std::vector<std::string>& names = m_names[static_cast<std::size_t>(key)];
    if (std::find(names.begin(), names.end(), name) == names.end())
        names.emplace_back(name);
}

bool TLabelFilter::Narrows() const {
    return std::any_of(m_names.begin(), m_names.end(),
                       [](const std::vector<std::string>& names) { return !names.empty(); });
}

bool TLabelFilter::Matches(const TSessionLabels& labels) const {
    for (const TLabelKey key : kLabelKeys) {
        const std::span<const std::string> names = Names(key);
        if (!names.empty() && std::find(names.begin(), names.end(), labels[key]) == names.end())
            return false;
    }
    return true;
}

TLabelMatch::TLabelMatch(const TLabelFilter& filter, const TLabelTable& labels)
    : m_filter(filter), m_narrows(filter.Narrows()) {
    Update(labels);
}

void TLabelMatch::Update(const TLabelTable& labels) {
    // m_chosen stays empty for a filter without names, since Matches then answers true before
    // looking at it.
    if (!m_narrows)
        return;
    for (const TLabelKey key : kLabelKeys) {
        std::vector<std::uint8_t>& chosen = m_values[static_cast<std::size_t>(key)];
        const std::span<const std::string> names = m_filter.Names(key);
        const std::span<const std::string> values = labels.Values(key);
        // Starts at the first value not yet resolved. With the one name "x" and the values "",
        // "x", "y" the bytes become 0, 1, 0; a key without names gets 1 throughout.
        for (std::size_t id = chosen.size(); id < values.size(); ++id)
            chosen.push_back(names.empty() ||
                             std::find(names.begin(), names.end(), values[id]) != names.end());
    }
    const std::span<const TLabelCombo> combos = labels.Combos();
    m_chosen.reserve(combos.size());
    // Must follow the loop above: a combination's value ids index m_values, which has to cover the
    // values added since the last call.
    for (std::size_t id = m_chosen.size(); id < combos.size(); ++id) {
        bool chosen = true;
        for (const TLabelKey key : kLabelKeys)
            chosen = chosen && m_values[static_cast<std::size_t>(key)][combos[id][key]] != 0;
        m_chosen.push_back(chosen);
    }
}

void TLabelMatch::AppendChosen(std::span<const TStatSessionDesc> sessions,
                               std::vector<TStatSessionDesc>& out) const {
    if (!m_narrows) {
        out.insert(out.end(), sessions.begin(), sessions.end());
        return;
    }
    for (const TStatSessionDesc& session : sessions)
        if (Matches(session.LabelCombo))
            out.push_back(session);
}

DateTime NarrowedEarliestBegin(const TStatLog& whole, const TStatLog& narrowed) {
    return narrowed.Count() != 0 ? narrowed.EarliestBegin() : whole.EarliestBegin();
}

const TLabelMatch& TNarrowingSink::Resolve(TResolved& resolved, const TLabelTable& labels) const {
    if (resolved.Table != &labels) {
        resolved = {&labels, TLabelMatch(m_filter, labels), labels.ComboCount()};
    } else if (resolved.Combos != labels.ComboCount()) {
        resolved.Match.Update(labels);
        resolved.Combos = labels.ComboCount();
    }
    return resolved.Match;
}

void TNarrowingSink::Prepare(std::size_t lane, std::span<const TStatSessionDesc> sessions,
                             const TLabelTable& labels) {
    TLane& state = m_lanes[lane];
    state.Chosen.clear();
    state.Count = static_cast<std::int64_t>(sessions.size());
    // The address test lets the first session replace the earliest begin left by the lane's
    // previous block: after a 5 there, begins of 9 and 7 give 9, then 7.
    for (const TStatSessionDesc& session : sessions)
        if (session.Begin < state.Earliest || &session == sessions.data())
            state.Earliest = session.Begin;
    Resolve(state.Prepared, labels).AppendChosen(sessions, state.Chosen);
    m_chosen.Prepare(lane, state.Chosen, labels);
}

void TNarrowingSink::Consume(std::size_t lane, std::span<const TStatSessionDesc> sessions,
                             const TLabelTable& labels) {
    TLane& state = m_lanes[lane];
    // An empty block leaves an old Earliest in the lane, hence the test of its count. m_count is
    // still the total before this block, and 0 means that m_earliest holds no begin yet.
    if (state.Count != 0 && (m_count == 0 || state.Earliest < m_earliest))
        m_earliest = state.Earliest;
    m_count += state.Count;
    // The ids now name the stream's table: the same sessions are chosen again by it.
    if (&labels != m_lanes[lane].Prepared.Table) {
        state.Chosen.clear();
        Resolve(m_consumed, labels).AppendChosen(sessions, state.Chosen);
    }
    m_chosen.Consume(lane, state.Chosen, labels);
}

DateTime TNarrowingSink::EarliestBegin() const {
    return m_count == 0 ? kEmptyStoreBegin : m_earliest;
}

} // namespace qel
