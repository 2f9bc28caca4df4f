// The labels of a log's sessions, interned: per key the list of its distinct values, and the
// list of the distinct combinations of one value per key that sessions carry. A session names
// its combination by one number (TStatSessionDesc::LabelCombo), so labels cost a session no
// memory of its own, and a view that groups by or narrows on a key looks at two arrays:
//
//     const TLabelTable& labels = log.Labels();
//     // the sessions per project:
//     std::vector<std::int64_t> perProject(labels.ValueCount(TLabelKey::Project));
//     log.Sessions().ForEach([&](const TStatSessionDesc& session) {
//         ++perProject[labels.ValueId(session.LabelCombo, TLabelKey::Project)];
//     });
//     // perProject[id] belongs to labels.Value(TLabelKey::Project, id); id 0 is "no project".
//
// Ids are dense and start at 0, so arrays indexed by them take the place of maps: value id 0 of
// every key is the empty value (no label), combination 0 the one with no label at all (every
// unlabelled line's). Ids are given in the order of first appearance and never change while
// the table lives; a table only grows. A value or combination may be one that no session holds
// any more (a command line replaced, an unfinished last line read again), so a view lists the
// values its sessions use. A reading of a whole log starts a new table (TStatLog::Labels() then
// is another table, with its own ids): a view that keeps a choice across readings keeps the
// value's text and finds its id again (FindValue).
//
// Standard C++; a const table may be read by any number of threads.
#pragma once

#include "log/LabelIds.h"
#include "log/SessionLabels.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qel {

// One value id per key, indexed by the key.
struct TLabelCombo {
    std::array<TLabelValueId, kLabelKeyCount> Values{};

    TLabelValueId operator[](TLabelKey key) const { return Values[static_cast<std::size_t>(key)]; }
    TLabelValueId& operator[](TLabelKey key) { return Values[static_cast<std::size_t>(key)]; }
    bool operator==(const TLabelCombo&) const = default;
};

class TLabelTable {
public:
    // Holds the empty value of each key and the combination of no labels: id 0 of each.
    TLabelTable();

    // The distinct values of key, decoded, indexed by their ids; [0] is "" (no label).
    std::span<const std::string> Values(TLabelKey key) const {
        return m_values[static_cast<std::size_t>(key)];
    }
    std::size_t ValueCount(TLabelKey key) const { return Values(key).size(); }
    const std::string& Value(TLabelKey key, TLabelValueId id) const { return Values(key)[id]; }
    // The id of a value of key; no value when the table does not hold it. "" is id 0.
    std::optional<TLabelValueId> FindValue(TLabelKey key, std::string_view value) const;

    // The distinct combinations, indexed by their ids; [0] has no label.
    std::span<const TLabelCombo> Combos() const { return m_combos; }
    std::size_t ComboCount() const { return m_combos.size(); }
    const TLabelCombo& Combo(TLabelComboId combo) const { return m_combos[combo]; }
    // The value id of key in a combination: the one lookup a view makes per session and key.
    TLabelValueId ValueId(TLabelComboId combo, TLabelKey key) const { return m_combos[combo][key]; }
    // The values of a combination, decoded.
    TSessionLabels Labels(TLabelComboId combo) const;

    // Building (the log's reader and store). Each gives the id of what it is given, adding it
    // when it is new. Throws std::bad_alloc when memory, or the range of ids, runs out; the
    // table then stays as it was.
    TLabelValueId AddValue(TLabelKey key, std::string_view value);
    TLabelComboId AddCombo(const TLabelCombo& combo); // its ids must be this table's
    TLabelComboId AddLabels(const TSessionLabels& labels);
    // The id here of combination combo of another table.
    TLabelComboId AddComboOf(const TLabelTable& other, TLabelComboId combo);

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    struct ComboHash {
        std::size_t operator()(const TLabelCombo& combo) const;
    };
    using ValueIndex = std::unordered_map<std::string, TLabelValueId, TextHash, std::equal_to<>>;

    std::array<std::vector<std::string>, kLabelKeyCount> m_values;
    std::array<ValueIndex, kLabelKeyCount> m_valueIds;
    std::vector<TLabelCombo> m_combos;
    std::unordered_map<TLabelCombo, TLabelComboId, ComboHash> m_comboIds;
};

} // namespace qel
