// The options of qelstat-report, one row each: the one source that the parser reads and that
// --help prints, so that the two cannot drift apart. The names an option accepts come from the
// tables that define them (ranges and formats here, groupings and measures in charts/).
#pragma once

#include "charts/ChartCodes.h"
#include "cli/CompletionScripts.h"
#include "cli/ManPage.h"
#include "report/ReportPeriod.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace qel {

enum class TOutputFormat { Text, Csv, Json };

// In the order of the option list in --help, which is the table's order.
enum class TOptionId {
    Log,
    Session,
    Today,
    Range,
    Begin,
    End,
    Format,
    Project,
    Language,
    Editor,
    Machine,
    LabelColumns,
    Summary,
    Insights,
    Chart,
    Measure,
    Trend,
    Goal,
    Output,
    Kind,
    Flat,
    NoLabels,
    Size,
    Check,
    Help,
    Version,
};

// The names an option's value may take; free-form values take none.
using TAcceptedNamesFn = std::vector<std::string_view> (*)();

struct TOptionDesc {
    TOptionId Id;
    std::string_view Name;  // "--range"
    std::string_view Alias; // another spelling ("-h"), or empty
    // The value's placeholder in the option list ("DATE"); empty for an option without value.
    std::string_view ValueName;
    // The placeholder in the synopsis, when it differs ("YYYY-MM-DD"); the accepted names
    // joined by '|' stand there for an option that has them.
    std::string_view SynopsisValue;
    TAcceptedNamesFn AcceptedNames; // null: any value
    // The help text; each line after the first is indented to the help column.
    std::string_view Help;
    // What the shells' completions say and offer: a few words, what the value is, and how it
    // is completed (the accepted names, for an option that has them).
    std::string_view Summary;
    std::string_view ValueHint;
    TValueCompletion Completion = TValueCompletion::Flag;
    // The man page's entry, in roff: the option's full description (--help gives the short one).
    std::string_view Manual;

    bool TakesValue() const { return !ValueName.empty(); }
};

inline constexpr std::size_t kReportOptionCount = static_cast<std::size_t>(TOptionId::Version) + 1;
extern const std::array<TOptionDesc, kReportOptionCount> kReportOptionTable;

// The row of an option by its name or alias; null for one no row has.
const TOptionDesc* FindReportOption(std::string_view name);
// The row of an option by its id.
const TOptionDesc& ReportOption(TOptionId id);

// The forms of the command line, as --help and the man page show them.
std::vector<TSynopsisLine> ReportSynopsis();
// The man page's synopsis and option list, from the table.
TManPageSource ReportManPageSource();

// What the shells complete for qelstat-report, from the table.
TCompletionSource ReportCompletionSource();

// A command-line name and the value it stands for.
template <typename T>
struct TNamed {
    std::string_view Name;
    T Value;
};

inline constexpr std::array<TNamed<TReportRange>, 8> kRangeNames = {{
    {"all", RangeAll},
    {"specified", RangeSpecified},
    {"this-month", RangeThisMonth},
    {"this-week", RangeThisWeek},
    {"this-year", RangeThisYear},
    {"last-30-days", RangeLast30Days},
    {"last-14-days", RangeLast14Days},
    {"last-7-days", RangeLast7Days},
}};

inline constexpr std::array<TNamed<TOutputFormat>, 3> kFormatNames = {{
    {"text", TOutputFormat::Text},
    {"csv", TOutputFormat::Csv},
    {"json", TOutputFormat::Json},
}};

inline constexpr std::array<TNamed<TGraphKind>, 3> kKindNames = {{
    {"column", GraphColumn},
    {"area", GraphArea},
    {"line", GraphLine},
}};

template <typename T, std::size_t N>
std::optional<T> LookupName(const std::array<TNamed<T>, N>& names, std::string_view name) {
    for (const auto& entry : names)
        if (entry.Name == name)
            return entry.Value;
    return std::nullopt;
}

} // namespace qel
