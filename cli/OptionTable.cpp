#include "cli/OptionTable.h"

#include "charts/Groupings.h"
#include "charts/Measures.h"

#include <algorithm>

namespace qel {

namespace {

template <const auto& Names>
std::vector<std::string_view> NamesOf() {
    std::vector<std::string_view> names;
    for (const auto& entry : Names)
        names.push_back(entry.Name);
    return names;
}

std::vector<std::string_view> GroupingNames() {
    std::vector<std::string_view> names;
    for (const TGroupingDesc& grouping : kGroupings)
        names.push_back(grouping.CliName);
    return names;
}

std::vector<std::string_view> MeasureNames() {
    std::vector<std::string_view> names;
    for (const TMeasureDesc& measure : kMeasures)
        names.push_back(measure.CliName);
    return names;
}

} // namespace

namespace {

constexpr std::array<TOptionDesc, kReportOptionCount> kTable = {{
    {TOptionId::Log, "--log", "", "FILE", "", nullptr,
     "the session log (default: stats.log beside this program if it exists,\n"
     "else $XDG_DATA_HOME/qel-text-editor/stats.log; - reads standard input)",
     "the session log (- reads standard input)", "log file", TValueCompletion::FilesOrStdin},
    {TOptionId::Session, "--session", "", "LINE", "", nullptr,
     "one more session line, counted after the log's lines", "one more session line",
     "session line", TValueCompletion::FreeText},
    {TOptionId::Today, "--today", "", "DATE", "YYYY-MM-DD", nullptr,
     "the date taken as today (default: the system's local date)", "the date taken as today",
     "date (YYYY-MM-DD)", TValueCompletion::FreeText},
    {TOptionId::Range, "--range", "", "NAME", "", &NamesOf<kRangeNames>,
     "the report range (default: all)", "the report range", "range", TValueCompletion::Names},
    {TOptionId::Begin, "--begin", "", "DATE", "YYYY-MM-DD", nullptr,
     "first day of the specified range (default: the day of the earliest session)",
     "first day of the specified range", "date (YYYY-MM-DD)", TValueCompletion::FreeText},
    {TOptionId::End, "--end", "", "DATE", "YYYY-MM-DD", nullptr,
     "the day after the specified range (default: tomorrow)", "the day after the specified range",
     "date (YYYY-MM-DD)", TValueCompletion::FreeText},
    {TOptionId::Format, "--format", "", "NAME", "", &NamesOf<kFormatNames>,
     "text (default), csv or json", "the output format", "format", TValueCompletion::Names},
    {TOptionId::Summary, "--summary", "", "", "", nullptr,
     "only the summary rows: totals, averages, maxima, number of sessions", "only the summary rows",
     "", TValueCompletion::Flag},
    {TOptionId::Insights, "--insights", "", "", "", nullptr,
     "this period against the one before, active days and streaks",
     "this period against the one before, active days and streaks", "", TValueCompletion::Flag},
    {TOptionId::Chart, "--chart", "", "GROUPING", "", &GroupingNames,
     "print the chart's points for this grouping instead of the table; as text,\n"
     "each value with a bar; weekday-hour is a heat map of days by hours,\n"
     "calendar a heat map of every day, weeks by weekdays, a block per year",
     "print the chart of this grouping", "grouping", TValueCompletion::Names},
    {TOptionId::Measure, "--measure", "", "NAME", "", &MeasureNames,
     "what the chart counts (default: time, in hours); weekday-hour takes all\n"
     "but inactive-time, and so does calendar",
     "what the chart counts", "measure", TValueCompletion::Names},
    {TOptionId::Trend, "--trend", "", "", "", nullptr,
     "with --chart day, week or month: the trailing average of 7 days, 4 weeks\n"
     "or 3 months beside each point",
     "the trailing average beside each point", "", TValueCompletion::Flag},
    {TOptionId::Goal, "--goal", "", "GOAL", "", nullptr,
     "a goal, MEASURE:AMOUNT/day or MEASURE:AMOUNT/week, as active-time:2h/day,\n"
     "time:1h30m/day or characters:20000/week; --insights tells how often it was\n"
     "met and its streaks, --chart day (week) and calendar mark each day (week)\n"
     "that met it",
     "a goal to mark, MEASURE:AMOUNT/day|week", "goal (MEASURE:AMOUNT/day|week)",
     TValueCompletion::FreeText},
    {TOptionId::Output, "--output", "", "FILE", "", nullptr,
     "draw the chart into FILE (.svg, .png or .pdf) instead of printing it",
     "draw the chart into this file (.svg, .png, .pdf)", "image file", TValueCompletion::Images},
    {TOptionId::Kind, "--kind", "", "NAME", "", &NamesOf<kKindNames>,
     "column (default), area or line; the heat map ignores it and --flat", "the graph kind", "kind",
     TValueCompletion::Names},
    {TOptionId::Flat, "--flat", "", "", "", nullptr, "no 3D view", "no 3D view", "",
     TValueCompletion::Flag},
    {TOptionId::NoLabels, "--no-labels", "", "", "", nullptr, "no value labels", "no value labels",
     "", TValueCompletion::Flag},
    {TOptionId::Size, "--size", "", "WxH", "WIDTHxHEIGHT", nullptr,
     "image size in pixels (default: 800x500)", "image size in pixels", "size (WIDTHxHEIGHT)",
     TValueCompletion::FreeText},
    {TOptionId::Check, "--check", "", "", "", nullptr,
     "list each line that is neither a session, a comment nor blank, as\n"
     "LINE: REASON: TEXT, then the number of sessions and of lines skipped",
     "list the lines that give no session", "", TValueCompletion::Flag},
    {TOptionId::Help, "--help", "-h", "", "", nullptr, "show this text", "show the usage", "",
     TValueCompletion::Flag},
    {TOptionId::Version, "--version", "", "", "", nullptr, "show the program's version",
     "print the version", "", TValueCompletion::Flag},
}};

// A row's index is its id, so that a lookup by id needs no search and cannot miss.
constexpr bool IndexedById() {
    for (std::size_t i = 0; i < kTable.size(); ++i)
        if (static_cast<std::size_t>(kTable[i].Id) != i)
            return false;
    return true;
}
static_assert(IndexedById());

} // namespace

const std::array<TOptionDesc, kReportOptionCount> kReportOptionTable = kTable;

const TOptionDesc* FindReportOption(std::string_view name) {
    const auto found = std::find_if(
        kReportOptionTable.begin(), kReportOptionTable.end(),
        [name](const TOptionDesc& row) { return row.Name == name || row.Alias == name; });
    return found == kReportOptionTable.end() ? nullptr : &*found;
}

const TOptionDesc& ReportOption(TOptionId id) {
    return kReportOptionTable[static_cast<std::size_t>(id)];
}

TCompletionSpec ReportCompletionSpec() {
    TCompletionSpec spec;
    spec.Program = "qelstat-report";
    for (const TOptionDesc& row : kReportOptionTable)
        spec.Options.push_back(
            {row.Name, row.Alias, row.Summary, row.ValueHint, row.Completion,
             row.AcceptedNames != nullptr ? row.AcceptedNames() : std::vector<std::string_view>{}});
    return spec;
}

} // namespace qel
