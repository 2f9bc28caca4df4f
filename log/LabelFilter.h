// Narrowing a view to sessions chosen by their labels: per key, the names chosen; a session is
// chosen when, for each key with names, its value of that key is one of them ("" matches the
// sessions without that label). Names match exactly, as the line's escapes decode them.
//
// The choice is a value (TLabelFilter) that outlives any reading of the log, since it holds
// names. To test sessions, it is resolved against the label table that their LabelCombo ids
// name (TLabelMatch): one byte per combination, so the test per session is one array lookup.
//
//     TLabelFilter filter;
//     filter.Add(TLabelKey::Project, "qelstat");
//     filter.Add(TLabelKey::Project, "");        // or no project at all
//     filter.Add(TLabelKey::Editor, "Vim");      // and written in Vim
//     const TLabelMatch match(filter, log.Labels());
//     if (match.Matches(session.LabelCombo)) ...
//
// Every view is computed from the chosen sessions as the whole view is from all of them. The
// window narrows its store once per choice or change of the log (TStatLog::Narrowed, then the
// table, the summary, the charts, the calendar, the insights and the goal take the narrowed
// store as they take the whole one); the report tool narrows the stream of sessions before its
// sinks (TNarrowingSink). "All" begins at the earliest chosen session; when no session is
// chosen, the view spans what the whole log spans (NarrowedEarliestBegin) and is empty.
//
// Standard C++.
#pragma once

#include "log/LabelIds.h"
#include "log/LabelTable.h"
#include "log/SessionLabels.h"
#include "log/SessionStream.h"
#include "log/StatSession.h"
#include "time/DateTime.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

class TStatLog;

// The chosen names of each key; a key without names does not narrow.
class TLabelFilter {
public:
    // Adds a name of key (decoded; "" for the sessions without that label). A name given twice
    // counts once.
    void Add(TLabelKey key, std::string_view name);
    // The names of key, in the order first given.
    std::span<const std::string> Names(TLabelKey key) const {
        return m_names[static_cast<std::size_t>(key)];
    }
    // Whether any key has names: a filter that does not narrow chooses every session.
    bool Narrows() const;
    // Whether decoded labels are chosen: for a session whose labels are at hand rather than
    // in a table (the command line's).
    bool Matches(const TSessionLabels& labels) const;

    bool operator==(const TLabelFilter&) const = default;

private:
    std::array<std::vector<std::string>, kLabelKeyCount> m_names;
};

// A filter resolved against one label table: which of the table's combinations are chosen.
// Made again for a new table (a whole reading of the log); Update takes in the combinations a
// table gained since (appended lines, a new command line), keeping the ids it had. A const
// match may be read by any number of threads.
class TLabelMatch {
public:
    // Chooses every session.
    TLabelMatch() = default;
    TLabelMatch(const TLabelFilter& filter, const TLabelTable& labels);

    // Resolves the combinations labels holds beyond the ones resolved; labels must be the
    // table resolved against, grown since.
    void Update(const TLabelTable& labels);

    bool Narrows() const { return m_narrows; }
    // Whether a session of combination combo is chosen. A combination the match has not
    // resolved is not: a narrowing match must be Updated when its table grows.
    bool Matches(TLabelComboId combo) const {
        return !m_narrows || (combo < m_chosen.size() && m_chosen[combo] != 0);
    }
    bool Matches(const TStatSessionDesc& session) const { return Matches(session.LabelCombo); }
    // The chosen sessions of a run appended to out, in order; out is not cleared.
    void AppendChosen(std::span<const TStatSessionDesc> sessions,
                      std::vector<TStatSessionDesc>& out) const;

private:
    TLabelFilter m_filter;
    bool m_narrows = false;
    // Per key and value id: chosen, for the values resolved so far.
    std::array<std::vector<std::uint8_t>, kLabelKeyCount> m_values;
    std::vector<std::uint8_t> m_chosen; // per combination id
};

// Where "All" begins for a narrowed view: the earliest chosen session's begin, or the whole
// log's earliest when no session is chosen (so the empty view spans the log).
DateTime NarrowedEarliestBegin(const TStatLog& whole, const TStatLog& narrowed);

// A stream's sessions narrowed before they reach another sink: each lane keeps the chosen
// sessions of its block and hands them on (Prepare and Consume alike), and counts every
// session, chosen or not, with the earliest begin among them, so that a log without any
// session still fails while a narrowing that chooses none shows the log's span. The filter is
// resolved against each table the stream names (each lane's in Prepare, the stream's in
// Consume) as that table grows.
class TNarrowingSink final : public TSessionSink {
public:
    TNarrowingSink(TSessionSink& chosen, const TLabelFilter& filter)
        : m_chosen(chosen), m_filter(filter) {}

    void Prepare(std::size_t lane, std::span<const TStatSessionDesc> sessions,
                 const TLabelTable& labels) override;
    void Consume(std::size_t lane, std::span<const TStatSessionDesc> sessions,
                 const TLabelTable& labels) override;

    // Every session streamed, and the earliest begin among them (kEmptyStoreBegin for none).
    std::int64_t Count() const { return m_count; }
    DateTime EarliestBegin() const;

private:
    // The filter resolved against one table, kept up to date as it grows.
    struct TResolved {
        const TLabelTable* Table = nullptr;
        TLabelMatch Match;
        std::size_t Combos = 0; // of the table, resolved
    };
    struct TLane {
        std::vector<TStatSessionDesc> Chosen;
        std::int64_t Count = 0;
        DateTime Earliest = 0.0;
        TResolved Prepared;
    };

    const TLabelMatch& Resolve(TResolved& resolved, const TLabelTable& labels) const;

    TSessionSink& m_chosen;
    const TLabelFilter m_filter;
    std::array<TLane, kLanes> m_lanes;
    TResolved m_consumed;
    std::int64_t m_count = 0;
    DateTime m_earliest = 0.0;
};

} // namespace qel
