// One row per measure: its code, its entry in the window's list, its name in the chart's title
// and on the report tool's command line, its Statistics menu item, what a session adds to its
// total and how a bucket's totals become the chart's value. Adding a measure means one row
// here (and kMeasureCount one more); every grouping, the window and the report tool take it
// from the table.
#pragma once

#include "charts/ChartCodes.h"
#include "log/StatSession.h"
#include "time/TextMarker.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

namespace qel {

inline constexpr std::size_t kMeasureCount = 6;

// The totals of a bucket, one per measure at its row's position in kMeasures (not at its
// code). Whole totals for the buckets that take whole sessions: 64 bits wide and signed, since
// a long log passes 2^31 seconds in one bucket and a negative count read from the log
// subtracts. Shares for the hours that take pieces of sessions.
using TMeasureTotals = std::array<std::int64_t, kMeasureCount>;
using TMeasureShares = std::array<double, kMeasureCount>;

// A measure's chart value from either kind of totals: hours for the time measures, counts for
// the others.
struct TMeasureValue {
    double (*OfTotals)(const TMeasureTotals& totals) = nullptr;
    double (*OfShares)(const TMeasureShares& shares) = nullptr;
};

// What a session adds to a measure's own total, or nothing. Whether there is an amount is kept
// beside the function: with the null-pointer sanitizers GCC cannot tell at compile time that an
// inline function's address is not null, and the sums below unroll over the measures by it.
class TMeasureAmount {
public:
    using TFunction = std::int64_t (*)(const TStatSessionDesc& session);

    constexpr TMeasureAmount(std::nullptr_t) {}
    template <typename F>
    constexpr TMeasureAmount(F function) : m_function(function), m_present(true) {}
    // The session's own seconds, which an hour slot takes a piece of whole.
    static constexpr TMeasureAmount OfSessionSeconds() {
        TMeasureAmount amount(&SessionSeconds);
        amount.m_sessionSeconds = true;
        return amount;
    }

    constexpr bool operator==(std::nullptr_t) const { return !m_present; }
    constexpr bool IsSessionSeconds() const { return m_sessionSeconds; }
    std::int64_t operator()(const TStatSessionDesc& session) const { return m_function(session); }

private:
    TFunction m_function = nullptr;
    bool m_present = false;
    bool m_sessionSeconds = false;
};

struct TMeasureDesc {
    TMeasure Code;
    std::string_view ListText;  // the window's measure list; empty when not listed
    std::string_view TitleName; // the chart title's first words
    std::string_view CliName;   // qelstat-report --measure
    // The window's Statistics menu item: its object name and text; empty when not listed.
    std::string_view MenuObjectName;
    std::string_view MenuText;
    // What a session adds to the measure's own total; null for a measure worked out from the
    // totals of others, whose own total stays 0.
    TMeasureAmount Amount;
    TMeasureValue Value;
};

// The position of a measure's row, which is its total's index; kMeasureCount for a code no row
// has.
constexpr std::size_t MeasureSlot(TMeasure code);

namespace measure_value {

// Seconds as hours, the same arithmetic for whole seconds and for shares of them.
inline double Hours(double seconds) {
    return seconds * (1.0 / 3600.0);
}
inline double Hours(std::int64_t seconds) {
    return Hours(static_cast<double>(seconds));
}
inline double Count(double count) {
    return count;
}
inline double Count(std::int64_t count) {
    return static_cast<double>(count);
}

// One value function, written once for totals of any kind, as the row's pair.
template <typename F>
constexpr TMeasureValue Of(F) {
    return {static_cast<double (*)(const TMeasureTotals&)>(F{}),
            static_cast<double (*)(const TMeasureShares&)>(F{})};
}

} // namespace measure_value

inline constexpr std::array<TMeasureDesc, kMeasureCount> kMeasures = {{
    {MeasureTime, QEL_TRANSLATE_NOOP("Measures", "Time"), QEL_TRANSLATE_NOOP("Measures", "Time"),
     "time", "CmStatTime", QEL_TRANSLATE_NOOP("Measures", "&Time"),
     TMeasureAmount::OfSessionSeconds(), measure_value::Of([](const auto& t) {
         return measure_value::Hours(t[MeasureSlot(MeasureTime)]);
     })},
    {MeasureActiveTime, QEL_TRANSLATE_NOOP("Measures", "Active time"),
     QEL_TRANSLATE_NOOP("Measures", "Active Time"), "active-time", "CmStatActiveTime",
     QEL_TRANSLATE_NOOP("Measures", "&Active Time"),
     [](const TStatSessionDesc& s) -> std::int64_t { return s.ActiveSeconds; },
     measure_value::Of(
         [](const auto& t) { return measure_value::Hours(t[MeasureSlot(MeasureActiveTime)]); })},
    {MeasureSessions, QEL_TRANSLATE_NOOP("Measures", "Sessions"),
     QEL_TRANSLATE_NOOP("Measures", "Sessions"), "sessions", "CmStatSessions",
     QEL_TRANSLATE_NOOP("Measures", "&Sessions"),
     [](const TStatSessionDesc&) -> std::int64_t { return 1; },
     measure_value::Of(
         [](const auto& t) { return measure_value::Count(t[MeasureSlot(MeasureSessions)]); })},
    {MeasureCharacters, QEL_TRANSLATE_NOOP("Measures", "Typed characters"),
     QEL_TRANSLATE_NOOP("Measures", "Typed Characters"), "characters", "CmStatCharacters",
     QEL_TRANSLATE_NOOP("Measures", "&Characters"),
     [](const TStatSessionDesc& s) -> std::int64_t { return s.TypedCharacters; },
     measure_value::Of(
         [](const auto& t) { return measure_value::Count(t[MeasureSlot(MeasureCharacters)]); })},
    {MeasureCommands, QEL_TRANSLATE_NOOP("Measures", "Executed commands"),
     QEL_TRANSLATE_NOOP("Measures", "Executed Commands"), "commands", "CmStatCommands",
     QEL_TRANSLATE_NOOP("Measures", "&Executed Commands"),
     [](const TStatSessionDesc& s) -> std::int64_t { return s.ExecutedCommands; },
     measure_value::Of(
         [](const auto& t) { return measure_value::Count(t[MeasureSlot(MeasureCommands)]); })},
    // The time a session was open but idle: its time less its active time, the difference
    // taken before the conversion to hours, as the stacked area shows it below active time.
    {MeasureInactiveTime, "", QEL_TRANSLATE_NOOP("Measures", "Inactive Time"), "inactive-time", "",
     "", nullptr, measure_value::Of([](const auto& t) {
         return measure_value::Hours(t[MeasureSlot(MeasureTime)] -
                                     t[MeasureSlot(MeasureActiveTime)]);
     })},
}};

constexpr std::size_t MeasureSlot(TMeasure code) {
    for (std::size_t i = 0; i < kMeasures.size(); ++i)
        if (kMeasures[i].Code == code)
            return i;
    return kMeasures.size();
}

// Every row is filled: kMeasureCount is the number of rows. (A row's value functions always
// come in pairs from measure_value::Of; their addresses cannot be checked against null here, for
// the same reason as an amount's.)
static_assert([] {
    for (const TMeasureDesc& row : kMeasures)
        if (row.CliName.empty())
            return false;
    return true;
}());

// The rows of the window's list and menu come first, in list order.
constexpr std::size_t ListedMeasureCount() {
    std::size_t count = 0;
    while (count < kMeasures.size() && !kMeasures[count].ListText.empty())
        ++count;
    return count;
}

// The measures of the window's list and menu, in list order; the list index is the code.
inline constexpr std::span<const TMeasureDesc> kListedMeasures{kMeasures.data(),
                                                               ListedMeasureCount()};

// The row of a measure; null for a code no row has.
const TMeasureDesc* FindMeasure(TMeasure code);
const TMeasureDesc* FindMeasureByCliName(std::string_view name);

// The value functions of a measure; for a code no row has, functions that give 0.
TMeasureValue MeasureValueOf(TMeasure code);

// A measure the window lists (and so the grid groupings take).
bool IsListedMeasure(TMeasure code);

// Adds a session to whole totals: each measure's amount to its own total.
inline void AddSession(TMeasureTotals& totals, const TStatSessionDesc& session) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (
            [&] {
                constexpr auto amount = kMeasures[I].Amount;
                if constexpr (amount != nullptr)
                    totals[I] += amount(session);
            }(),
            ...);
    }
    (std::make_index_sequence<kMeasureCount>{});
}

} // namespace qel
