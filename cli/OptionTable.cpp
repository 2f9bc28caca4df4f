#include "cli/OptionTable.h"

#include "charts/Groupings.h"
#include "measures/Measures.h"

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
     "else $XDG_DATA_HOME/qel-text-editor/stats.log; - reads standard input)"},
    {TOptionId::Session, "--session", "", "LINE", "", nullptr,
     "one more session line, counted after the log's lines"},
    {TOptionId::Today, "--today", "", "DATE", "YYYY-MM-DD", nullptr,
     "the date taken as today (default: the system's local date)"},
    {TOptionId::Range, "--range", "", "NAME", "", &NamesOf<kRangeNames>,
     "the report range (default: all)"},
    {TOptionId::Begin, "--begin", "", "DATE", "YYYY-MM-DD", nullptr,
     "first day of the specified range (default: the day of the earliest session)"},
    {TOptionId::End, "--end", "", "DATE", "YYYY-MM-DD", nullptr,
     "the day after the specified range (default: tomorrow)"},
    {TOptionId::Format, "--format", "", "NAME", "", &NamesOf<kFormatNames>,
     "text (default), csv or json"},
    {TOptionId::Summary, "--summary", "", "", "", nullptr,
     "only the summary rows: totals, averages, maxima, number of sessions"},
    {TOptionId::Insights, "--insights", "", "", "", nullptr,
     "this period against the one before, active days and streaks"},
    {TOptionId::Chart, "--chart", "", "GROUPING", "", &GroupingNames,
     "print the chart's points for this grouping instead of the table; as text,\n"
     "each value with a bar; weekday-hour is a heat map of days by hours,\n"
     "calendar a heat map of every day, weeks by weekdays, a block per year"},
    {TOptionId::Measure, "--measure", "", "NAME", "", &MeasureNames,
     "what the chart counts (default: time, in hours); weekday-hour takes all\n"
     "but inactive-time, and so does calendar"},
    {TOptionId::Trend, "--trend", "", "", "", nullptr,
     "with --chart day, week or month: the trailing average of 7 days, 4 weeks\n"
     "or 3 months beside each point"},
    {TOptionId::Output, "--output", "", "FILE", "", nullptr,
     "draw the chart into FILE (.svg, .png or .pdf) instead of printing it"},
    {TOptionId::Kind, "--kind", "", "NAME", "", &NamesOf<kKindNames>,
     "column (default), area or line; the heat map ignores it and --flat"},
    {TOptionId::Flat, "--flat", "", "", "", nullptr, "no 3D view"},
    {TOptionId::NoLabels, "--no-labels", "", "", "", nullptr, "no value labels"},
    {TOptionId::Size, "--size", "", "WxH", "WIDTHxHEIGHT", nullptr,
     "image size in pixels (default: 800x500)"},
    {TOptionId::Check, "--check", "", "", "", nullptr,
     "list each line that is neither a session, a comment nor blank, as\n"
     "LINE: REASON: TEXT, then the number of sessions and of lines skipped"},
    {TOptionId::Help, "--help", "-h", "", "", nullptr, "show this text"},
    {TOptionId::Version, "--version", "", "", "", nullptr, "show the program's version"},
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

} // namespace qel
