// One row per measure, the one definition of every figure: its code, its entry in the window's
// list, its name in the chart's title and on the report tool's command line, its Statistics
// menu item, what a session adds to its total, how a bucket's totals become the chart's value,
// its unit, and where its figure is shown besides the charts (a column of the session table
// with the summary's total, average and maximum; a line of the insights). Adding a measure
// means one row here (and kMeasureCount one more); the groupings, the table, the summary, the
// insights, the window and the report tool take it from the table.
#pragma once

#include "log/StatSession.h"
#include "measures/MeasureCode.h"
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

// What a measure's figures count: seconds, shown as durations ("125:04:05"), or things, shown
// as counts.
enum class TMeasureUnit {
    Seconds,
    Count,
};

struct TMeasureDesc {
    TMeasure Code;
    std::string_view ListText{};  // the window's measure list; empty when not listed
    std::string_view TitleName{}; // the chart title's first words
    std::string_view CliName{};   // qelstat-report --measure
    // The window's Statistics menu item: its object name and text; empty when not listed.
    std::string_view MenuObjectName{};
    std::string_view MenuText{};
    // What a session adds to the measure's own total; null for a measure worked out from the
    // totals of others, whose own total stays 0.
    TMeasureAmount Amount = nullptr;
    TMeasureValue Value{};
    TMeasureUnit Unit = TMeasureUnit::Count;
    // The figure's name in the report tool's JSON and CSV; stays English.
    std::string_view Key{};
    // The session table's column header (context "ReportTable"): a measure with a column shows
    // each session's amount, and the summary's total, average and maximum below. Empty: none.
    std::string_view ColumnHeader{};
    // The insights' label (context "InsightPanel") and place among their figures, from 1; 0:
    // not among them.
    std::string_view InsightLabel{};
    int InsightPlace = 0;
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
    {.Code = MeasureTime,
     .ListText = QEL_TRANSLATE_NOOP("Measures", "Time"),
     .TitleName = QEL_TRANSLATE_NOOP("Measures", "Time"),
     .CliName = "time",
     .MenuObjectName = "CmStatTime",
     .MenuText = QEL_TRANSLATE_NOOP("Measures", "&Time"),
     .Amount = TMeasureAmount::OfSessionSeconds(),
     .Value = measure_value::Of(
         [](const auto& t) { return measure_value::Hours(t[MeasureSlot(MeasureTime)]); }),
     .Unit = TMeasureUnit::Seconds,
     .Key = "sessionSeconds",
     .ColumnHeader = QEL_TRANSLATE_NOOP("ReportTable", "Session Time"),
     .InsightLabel = QEL_TRANSLATE_NOOP("InsightPanel", "Time"),
     .InsightPlace = 2},
    {.Code = MeasureActiveTime,
     .ListText = QEL_TRANSLATE_NOOP("Measures", "Active time"),
     .TitleName = QEL_TRANSLATE_NOOP("Measures", "Active Time"),
     .CliName = "active-time",
     .MenuObjectName = "CmStatActiveTime",
     .MenuText = QEL_TRANSLATE_NOOP("Measures", "&Active Time"),
     .Amount = [](const TStatSessionDesc& s) -> std::int64_t { return s.ActiveSeconds; },
     .Value = measure_value::Of(
         [](const auto& t) { return measure_value::Hours(t[MeasureSlot(MeasureActiveTime)]); }),
     .Unit = TMeasureUnit::Seconds,
     .Key = "activeSeconds",
     .ColumnHeader = QEL_TRANSLATE_NOOP("ReportTable", "Active Time"),
     .InsightLabel = QEL_TRANSLATE_NOOP("InsightPanel", "Active time"),
     .InsightPlace = 3},
    // Counted in the summary's own row ("Sessions:"), not in a column.
    {.Code = MeasureSessions,
     .ListText = QEL_TRANSLATE_NOOP("Measures", "Sessions"),
     .TitleName = QEL_TRANSLATE_NOOP("Measures", "Sessions"),
     .CliName = "sessions",
     .MenuObjectName = "CmStatSessions",
     .MenuText = QEL_TRANSLATE_NOOP("Measures", "&Sessions"),
     .Amount = [](const TStatSessionDesc&) -> std::int64_t { return 1; },
     .Value = measure_value::Of(
         [](const auto& t) { return measure_value::Count(t[MeasureSlot(MeasureSessions)]); }),
     .Unit = TMeasureUnit::Count,
     .Key = "sessions",
     .InsightLabel = QEL_TRANSLATE_NOOP("InsightPanel", "Sessions"),
     .InsightPlace = 1},
    {.Code = MeasureCharacters,
     .ListText = QEL_TRANSLATE_NOOP("Measures", "Typed characters"),
     .TitleName = QEL_TRANSLATE_NOOP("Measures", "Typed Characters"),
     .CliName = "characters",
     .MenuObjectName = "CmStatCharacters",
     .MenuText = QEL_TRANSLATE_NOOP("Measures", "&Characters"),
     .Amount = [](const TStatSessionDesc& s) -> std::int64_t { return s.TypedCharacters; },
     .Value = measure_value::Of(
         [](const auto& t) { return measure_value::Count(t[MeasureSlot(MeasureCharacters)]); }),
     .Unit = TMeasureUnit::Count,
     .Key = "typedCharacters",
     .ColumnHeader = QEL_TRANSLATE_NOOP("ReportTable", "Characters"),
     .InsightLabel = QEL_TRANSLATE_NOOP("InsightPanel", "Characters"),
     .InsightPlace = 4},
    {.Code = MeasureCommands,
     .ListText = QEL_TRANSLATE_NOOP("Measures", "Executed commands"),
     .TitleName = QEL_TRANSLATE_NOOP("Measures", "Executed Commands"),
     .CliName = "commands",
     .MenuObjectName = "CmStatCommands",
     .MenuText = QEL_TRANSLATE_NOOP("Measures", "&Executed Commands"),
     .Amount = [](const TStatSessionDesc& s) -> std::int64_t { return s.ExecutedCommands; },
     .Value = measure_value::Of(
         [](const auto& t) { return measure_value::Count(t[MeasureSlot(MeasureCommands)]); }),
     .Unit = TMeasureUnit::Count,
     .Key = "executedCommands",
     .ColumnHeader = QEL_TRANSLATE_NOOP("ReportTable", "Commands"),
     .InsightLabel = QEL_TRANSLATE_NOOP("InsightPanel", "Commands"),
     .InsightPlace = 5},
    // The time a session was open but idle: its time less its active time, the difference
    // taken before the conversion to hours, as the stacked area shows it below active time.
    // Only charts show it.
    {.Code = MeasureInactiveTime,
     .TitleName = QEL_TRANSLATE_NOOP("Measures", "Inactive Time"),
     .CliName = "inactive-time",
     .Value = measure_value::Of([](const auto& t) {
         return measure_value::Hours(t[MeasureSlot(MeasureTime)] -
                                     t[MeasureSlot(MeasureActiveTime)]);
     }),
     .Unit = TMeasureUnit::Seconds},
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

// Calls each.template operator()<I>() for every slot I, unrolled at compile time, so that a row's
// amount and flags are constants in the sums over sessions.
template <typename Each>
constexpr void ForEachMeasureSlot(Each&& each) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (each.template operator()<I>(), ...);
    }
    (std::make_index_sequence<kMeasureCount>{});
}

// Whether a row's figure is shown as a table column (with the summary's total, average and
// maximum), and among the insights.
constexpr bool HasColumn(const TMeasureDesc& row) {
    return !row.ColumnHeader.empty();
}
constexpr bool IsInsight(const TMeasureDesc& row) {
    return row.InsightPlace > 0;
}

namespace measure_detail {

template <typename Shown>
constexpr std::size_t CountRows(Shown shown) {
    std::size_t count = 0;
    for (const TMeasureDesc& row : kMeasures)
        count += shown(row) ? 1 : 0;
    return count;
}

} // namespace measure_detail

// The slots of the measures with a table column, in table order.
inline constexpr std::size_t kColumnMeasureCount = measure_detail::CountRows(HasColumn);
inline constexpr std::array<std::size_t, kColumnMeasureCount> kColumnMeasureSlots = [] {
    std::array<std::size_t, kColumnMeasureCount> result{};
    std::size_t next = 0;
    for (std::size_t slot = 0; slot < kMeasures.size(); ++slot)
        if (HasColumn(kMeasures[slot]))
            result[next++] = slot;
    return result;
}();

// The slots of the insights' measures, in the order of their places.
inline constexpr std::size_t kInsightMeasureCount = measure_detail::CountRows(IsInsight);
inline constexpr std::array<std::size_t, kInsightMeasureCount> kInsightMeasureSlots = [] {
    std::array<std::size_t, kInsightMeasureCount> result{};
    for (std::size_t slot = 0; slot < kMeasures.size(); ++slot)
        if (IsInsight(kMeasures[slot]))
            result[static_cast<std::size_t>(kMeasures[slot].InsightPlace - 1)] = slot;
    return result;
}();

// A figure shown in a column or among the insights is a sum over sessions, with a key; the
// insights' places run from 1 without a gap or a twin.
static_assert([] {
    std::array<int, kMeasureCount + 1> taken{};
    for (const TMeasureDesc& row : kMeasures) {
        if ((HasColumn(row) || IsInsight(row)) && (row.Amount == nullptr || row.Key.empty()))
            return false;
        if (row.InsightPlace < 0 || row.InsightPlace > static_cast<int>(kInsightMeasureCount))
            return false;
        ++taken[static_cast<std::size_t>(row.InsightPlace)];
    }
    for (std::size_t place = 1; place <= kInsightMeasureCount; ++place)
        if (taken[place] != 1)
            return false;
    return true;
}());

// The summary counts sessions by this measure's total.
inline constexpr std::size_t kSessionsSlot = MeasureSlot(MeasureSessions);
static_assert(kSessionsSlot < kMeasureCount && kMeasures[kSessionsSlot].Amount != nullptr);

// The row of a measure; null for a code no row has.
const TMeasureDesc* FindMeasure(TMeasure code);
const TMeasureDesc* FindMeasureByCliName(std::string_view name);

// The value functions of a measure; for a code no row has, functions that give 0.
TMeasureValue MeasureValueOf(TMeasure code);

// A measure the window lists (and so the grid groupings take).
bool IsListedMeasure(TMeasure code);

// Adds a session to whole totals: each measure's amount to its own total.
inline void AddSession(TMeasureTotals& totals, const TStatSessionDesc& session) {
    ForEachMeasureSlot([&]<std::size_t I>() {
        constexpr auto amount = kMeasures[I].Amount;
        if constexpr (amount != nullptr)
            totals[I] += amount(session);
    });
}

} // namespace qel
