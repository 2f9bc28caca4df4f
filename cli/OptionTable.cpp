#include "cli/OptionTable.h"

#include "charts/Groupings.h"
#include "measures/Measures.h"
#include "time/TextMarker.h"

#include <algorithm>
#include <initializer_list>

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
    names.reserve(kGroupings.size());
    for (const TGroupingDesc& grouping : kGroupings)
        names.push_back(grouping.CliName);
    return names;
}

std::vector<std::string_view> MeasureNames() {
    std::vector<std::string_view> names;
    names.reserve(kMeasures.size());
    for (const TMeasureDesc& measure : kMeasures)
        names.push_back(measure.CliName);
    return names;
}

} // namespace

namespace {

constexpr std::array<TOptionDesc, kReportOptionCount> kTable = {{
    {TOptionId::Log, "--log", "", "FILE", "", nullptr,
     QEL_TRANSLATE_NOOP("ReportUsage",
                        "the session log (default: stats.log beside this program if it exists,\n"
                        "else $XDG_DATA_HOME/qel-text-editor/stats.log; - reads standard input)"),
     "the session log (- reads standard input)", "log file", TValueCompletion::FilesOrStdin,
     R"man(The session log; by default the log described under
.BR "THE LOG" .
Only a regular file (after following links) is a log;
.B \-
reads the log from standard input to its end.)man"},
    {TOptionId::Session, "--session", "", "LINE", "", nullptr,
     QEL_TRANSLATE_NOOP("ReportUsage", "one more session line, counted after the log's lines"),
     "one more session line", "session line", TValueCompletion::FreeText,
     R"man(One more session line, counted after the log's lines (its first 511 characters), as the
window takes its command line; not counted when a session of the log begins at the same
time.)man"},
    {TOptionId::Today, "--today", "", "DATE", "YYYY-MM-DD", nullptr,
     QEL_TRANSLATE_NOOP("ReportUsage",
                        "the date taken as today (default: the system's local date)"),
     "the date taken as today", "date (YYYY-MM-DD)", TValueCompletion::FreeText,
     R"man(The date taken as today, as
.IR YYYY\-MM\-DD ;
by default the system's local date.)man"},
    {TOptionId::Range, "--range", "", "NAME", "", &NamesOf<kRangeNames>,
     QEL_TRANSLATE_NOOP("ReportUsage", "the report range (default: all)"), "the report range",
     "range", TValueCompletion::Names,
     R"man(The report range, one of
.BR all " (the default: from the earliest session to tomorrow),"
.BR specified " (from " \-\-begin " to " \-\-end ),
.BR this\-month ,
.BR this\-week ,
.BR this\-year ,
.BR last\-30\-days ,
.BR last\-14\-days " and"
.BR last\-7\-days .)man"},
    {TOptionId::Begin, "--begin", "", "DATE", "YYYY-MM-DD", nullptr,
     QEL_TRANSLATE_NOOP(
         "ReportUsage",
         "first day of the specified range (default: the day of the earliest session)"),
     "first day of the specified range", "date (YYYY-MM-DD)", TValueCompletion::FreeText,
     R"man(The first day of the
.B specified
range; by default the day of the earliest session.)man"},
    {TOptionId::End, "--end", "", "DATE", "YYYY-MM-DD", nullptr,
     QEL_TRANSLATE_NOOP("ReportUsage", "the day after the specified range (default: tomorrow)"),
     "the day after the specified range", "date (YYYY-MM-DD)", TValueCompletion::FreeText,
     R"man(The day after the
.B specified
range (the end day itself is outside the period); by default tomorrow.)man"},
    {TOptionId::Format, "--format", "", "NAME", "", &NamesOf<kFormatNames>,
     QEL_TRANSLATE_NOOP("ReportUsage", "text (default), csv or json"), "the output format",
     "format", TValueCompletion::Names,
     R"man(.B text
(the default) aligns the table for a terminal;
.B csv
gives exactly the window's cell texts (RFC 4180, header row first, LF line ends);
.B json
gives the period, every session with its figures and its cell texts, and the summary.)man"},
    {TOptionId::Project, "--project", "", "NAME", "", nullptr,
     QEL_TRANSLATE_NOOP("ReportUsage",
                        "only the sessions of this project (again for more, an empty NAME for\n"
                        "those without one)"),
     "only the sessions of this project", "project name", TValueCompletion::FreeText,
     R"man(Only the sessions whose project is
.IR NAME ,
exactly as the log's line gives it after its escapes are decoded.)man"},
    {TOptionId::Language, "--language", "", "NAME", "", nullptr,
     QEL_TRANSLATE_NOOP("ReportUsage",
                        "only the sessions of this language (again for more, an empty NAME for\n"
                        "those without one)"),
     "only the sessions of this language", "language name", TValueCompletion::FreeText,
     R"man(Only the sessions whose language is
.IR NAME ,
exactly as the log's line gives it after its escapes are decoded.)man"},
    {TOptionId::Editor, "--editor", "", "NAME", "", nullptr,
     QEL_TRANSLATE_NOOP("ReportUsage",
                        "only the sessions of this editor (again for more, an empty NAME for\n"
                        "those without one)"),
     "only the sessions of this editor", "editor name", TValueCompletion::FreeText,
     R"man(Only the sessions whose editor is
.IR NAME ,
exactly as the log's line gives it after its escapes are decoded.)man"},
    {TOptionId::Machine, "--machine", "", "NAME", "", nullptr,
     QEL_TRANSLATE_NOOP("ReportUsage",
                        "only the sessions of this machine (again for more, an empty NAME for\n"
                        "those without one)"),
     "only the sessions of this machine", "machine name", TValueCompletion::FreeText,
     R"man(Only the sessions whose machine is
.IR NAME ,
exactly as the log's line gives it after its escapes are decoded.)man"},
    {TOptionId::LabelColumns, "--label-columns", "", "", "", nullptr,
     QEL_TRANSLATE_NOOP("ReportUsage",
                        "the text table's columns Project, Language, Editor and Machine"),
     "the text table's label columns", "", TValueCompletion::Flag,
     R"man(The session table in the text format ends each row with its columns Project,
Language, Editor and Machine (CSV and JSON always have them).)man"},
    {TOptionId::Summary, "--summary", "", "", "", nullptr,
     QEL_TRANSLATE_NOOP("ReportUsage",
                        "only the summary rows: totals, averages, maxima, number of sessions"),
     "only the summary rows", "", TValueCompletion::Flag,
     R"man(Only the summary rows: totals, averages, maxima, number of sessions.)man"},
    {TOptionId::Insights, "--insights", "", "", "", nullptr,
     QEL_TRANSLATE_NOOP("ReportUsage",
                        "this period against the one before, active days and streaks"),
     "this period against the one before, active days and streaks", "", TValueCompletion::Flag,
     R"man(The insight panel's content instead of the table: the period's days; sessions, time, active
time, characters, commands and active days, each for this period and the one before, with
the change in percent; the longest and the current streak of active days.)man"},
    {TOptionId::Chart, "--chart", "", "GROUPING", "", &GroupingNames,
     QEL_TRANSLATE_NOOP(
         "ReportUsage",
         "print the chart's points for this grouping instead of the table; as text,\n"
         "each value with a bar; weekday-hour is a heat map of days by hours,\n"
         "calendar a heat map of every day, weeks by weekdays, a block per year;\n"
         "project, language, editor and machine a point per value, largest first"),
     "print the chart of this grouping", "grouping", TValueCompletion::Names,
     R"man(The chart's points instead of the table, grouped by
.BR day\-of\-week ,
.BR hour\-of\-day ,
.BR month\-of\-year ,
.BR day ,
.BR week ,
.BR month ,
.B weekday\-hour
(a grid of 7 days by 24 hours, printed as a heat map),
.B calendar
(one value per calendar day, printed as blocks of weeks per year),
.BR project ,
.BR language ,
.B editor
or
.B machine
(one point per value of that label among the period's sessions, largest first, and one,
.BR (none) ,
for the sessions without it; as text the first 12 and one more,
.BR Other ,
for the rest when there are more than 13; CSV and JSON list every point, JSON with the
label's value as
.I name
and null for none).
As text, each point is a line with its label, its value and a bar; CSV gives
.I label,value
rows and JSON the title and the points.)man"},
    {TOptionId::Measure, "--measure", "", "NAME", "", &MeasureNames,
     QEL_TRANSLATE_NOOP("ReportUsage",
                        "what the chart counts (default: time, in hours); weekday-hour takes all\n"
                        "but inactive-time, and so does calendar"),
     "what the chart counts", "measure", TValueCompletion::Names,
     R"man(What the chart counts:
.B time
(the default, in hours),
.BR active\-time ,
.BR sessions ,
.BR characters ,
.B commands
or
.BR inactive\-time .
.B weekday\-hour
and
.B calendar
take every measure but
.BR inactive\-time .)man"},
    {TOptionId::Trend, "--trend", "", "", "", nullptr,
     QEL_TRANSLATE_NOOP("ReportUsage",
                        "with --chart day, week or month: the trailing average of 7 days, 4 weeks\n"
                        "or 3 months beside each point"),
     "the trailing average beside each point", "", TValueCompletion::Flag,
     R"man(With
.BR "\-\-chart day" ,
.B week
or
.BR month :
the trailing average of 7 days, 4 weeks or 3 months beside each point (a
.I trend
column in CSV, a
.I trend
value in JSON, a mark beside each bar in text, a line in an image).)man"},
    {TOptionId::Goal, "--goal", "", "GOAL", "", nullptr,
     QEL_TRANSLATE_NOOP(
         "ReportUsage",
         "a goal, MEASURE:AMOUNT/day or MEASURE:AMOUNT/week, as active-time:2h/day,\n"
         "time:1h30m/day or characters:20000/week; --insights tells how often it was\n"
         "met and its streaks, --chart day (week) and calendar mark each day (week)\n"
         "that met it"),
     "a goal to mark, MEASURE:AMOUNT/day|week", "goal (MEASURE:AMOUNT/day|week)",
     TValueCompletion::FreeText,
     R"man(A goal,
.IB MEASURE : AMOUNT /day
or
.IR MEASURE : AMOUNT /week:
an amount of a measure (any but
.BR inactive\-time )
a day or a week, Monday to Sunday, such as
.BR active\-time:2h/day ,
.B time:1h30m/day
or
.BR characters:20000/week ;
times in hours and minutes
.RB ( 2h ,
.BR 90m ,
.BR 1h30m ),
counts as whole numbers. A day (week) meets it when the total of the sessions that begin on it
reaches the amount. The days (weeks) of the goal are those of the period up to today (this
week); today counts once it is met. With
.BR \-\-insights :
how many met it, of how many, the longest goal streak and the current one (a
.I goal
object in JSON, rows from
.I goal
in CSV, three lines in text). With
.B "\-\-chart day"
(a day goal) or
.B week
(a week goal) of its measure, and with
.B "\-\-chart calendar"
(a day goal): whether each point met it (a
.I met
column in CSV, a
.I met
value in JSON, a mark in text; in an image, the goal as a dashed line, or the met days
outlined). Needs
.B \-\-insights
or
.BR \-\-chart .)man"},
    {TOptionId::Output, "--output", "", "FILE", "", nullptr,
     QEL_TRANSLATE_NOOP("ReportUsage",
                        "draw the chart into FILE (.svg, .png or .pdf) instead of printing it"),
     "draw the chart into this file (.svg, .png, .pdf)", "image file", TValueCompletion::Images,
     R"man(Draw the chart into
.I FILE
instead of printing it: SVG, PNG or PDF after the name's extension
.RB ( .svg ", " .png ", " .pdf ).)man"},
    {TOptionId::Kind, "--kind", "", "NAME", "", &NamesOf<kKindNames>,
     QEL_TRANSLATE_NOOP("ReportUsage",
                        "column (default), area or line; the heat map ignores it and --flat"),
     "the graph kind", "kind", TValueCompletion::Names,
     R"man(.B column
(the default),
.B area
or
.BR line ;
the heat map and the calendar ignore it.)man"},
    {TOptionId::Flat, "--flat", "", "", "", nullptr,
     QEL_TRANSLATE_NOOP("ReportUsage", "no 3D view"), "no 3D view", "", TValueCompletion::Flag,
     R"man(Draw the chart flat instead of in 3D.)man"},
    {TOptionId::NoLabels, "--no-labels", "", "", "", nullptr,
     QEL_TRANSLATE_NOOP("ReportUsage", "no value labels"), "no value labels", "",
     TValueCompletion::Flag, R"man(Draw no value labels.)man"},
    {TOptionId::Size, "--size", "", "WxH", "WIDTHxHEIGHT", nullptr,
     QEL_TRANSLATE_NOOP("ReportUsage", "image size in pixels (default: 800x500)"),
     "image size in pixels", "size (WIDTHxHEIGHT)", TValueCompletion::FreeText,
     R"man(The image's size in pixels; by default 800x500.)man"},
    {TOptionId::Check, "--check", "", "", "", nullptr,
     QEL_TRANSLATE_NOOP("ReportUsage",
                        "list each line that is neither a session, a comment nor blank, as\n"
                        "LINE: REASON: TEXT, then the number of sessions and of lines skipped"),
     "list the lines that give no session", "", TValueCompletion::Flag,
     R"man(Instead of a report, list every line of the log that is neither a session, a comment nor
blank, and the
.B \-\-session
line when it is no session, as
.IR LINE : " REASON" : " TEXT" ,
then the number of sessions and of lines skipped.
A label of a session that is ignored (a token of
.BR project ,
.BR language ,
.B editor
or
.B machine
with a bad escape, a control byte, a value that is not UTF\-8 or an escaped NUL, or cut by the
line limit) gives a line
.IR LINE ": warning:" " REASON" : " TOKEN" ,
which counts neither as a skipped line nor in the exit status.
It takes no other option than
.B \-\-log
and
.BR \-\-session .)man"},
    {TOptionId::Help, "--help", "-h", "", "", nullptr,
     QEL_TRANSLATE_NOOP("ReportUsage", "show this text"), "show the usage", "",
     TValueCompletion::Flag, R"man(Print the usage and exit.)man"},
    {TOptionId::Version, "--version", "", "", "", nullptr,
     QEL_TRANSLATE_NOOP("ReportUsage", "show the program's version"), "print the version", "",
     TValueCompletion::Flag, R"man(Print the program's name and version and exit.)man"},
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

namespace {

// A word of the synopsis: an option of the table, inside `Depth` brackets.
struct TSynopsisPlace {
    TOptionId Id{};
    unsigned Depth = 0;
    bool Required = false;
    bool Alternative = false;
    bool NewLine = false;
};

TSynopsisLine SynopsisLine(std::initializer_list<TSynopsisPlace> places) {
    TSynopsisLine line;
    for (const TSynopsisPlace& place : places) {
        const TOptionDesc& row = ReportOption(place.Id);
        line.push_back(
            {row.Name, row.SynopsisValue.empty() ? row.ValueName : row.SynopsisValue,
             row.AcceptedNames != nullptr ? row.AcceptedNames() : std::vector<std::string_view>{},
             place.Depth, place.Required, place.Alternative, place.NewLine});
    }
    return line;
}

} // namespace

std::vector<TSynopsisLine> ReportSynopsis() {
    using enum TOptionId;
    // --measure and --trend only with --chart, the image's options only with --output; the
    // new lines keep --help within a terminal's width.
    return {
        SynopsisLine({{.Id = Log},
                      {.Id = Session},
                      {.Id = Today},
                      {.Id = Summary, .NewLine = true},
                      {.Id = Insights},
                      {.Id = Goal},
                      {.Id = Range, .NewLine = true},
                      {.Id = Begin, .NewLine = true},
                      {.Id = End},
                      {.Id = Format},
                      {.Id = Project, .NewLine = true},
                      {.Id = Language},
                      {.Id = Editor},
                      {.Id = Machine},
                      {.Id = LabelColumns, .NewLine = true},
                      {.Id = Chart, .NewLine = true},
                      {.Id = Measure, .Depth = 1, .NewLine = true},
                      {.Id = Trend, .Depth = 1},
                      {.Id = Output, .Depth = 1, .NewLine = true},
                      {.Id = Kind, .Depth = 2},
                      {.Id = Flat, .Depth = 2},
                      {.Id = NoLabels, .Depth = 2},
                      {.Id = Size, .Depth = 2}}),
        SynopsisLine({{.Id = Check, .Required = true}, {.Id = Log}, {.Id = Session}}),
        SynopsisLine({{.Id = Help, .Required = true},
                      {.Id = Version, .Required = true, .Alternative = true}}),
    };
}

TManPageSource ReportManPageSource() {
    TManPageSource source;
    source.Program = "qelstat-report";
    source.Synopsis = ReportSynopsis();
    for (const TOptionDesc& row : kReportOptionTable)
        source.Options.push_back({row.Name, row.Alias, row.ValueName, row.Manual});
    return source;
}

TCompletionSource ReportCompletionSource() {
    TCompletionSource source;
    source.Program = "qelstat-report";
    for (const TOptionDesc& row : kReportOptionTable)
        source.Options.push_back(
            {row.Name, row.Alias, row.Summary, row.ValueHint, row.Completion,
             row.AcceptedNames != nullptr ? row.AcceptedNames() : std::vector<std::string_view>{}});
    return source;
}

} // namespace qel
