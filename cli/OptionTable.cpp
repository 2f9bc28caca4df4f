/*
 * Holds the report program's options as one constant table in which a row pairs an option's texts
 * with an Apply function that stores its value in a.Options. Simple values are stored directly,
 * others go through helpers of TReportArguments or a lookup by command-line name, and a bad value
 * comes back as the result of Refuse or Unknown. No Apply looks at another option, so rules about
 * combinations stand in the texts and the synopsis but are not tested in the rows. The command
 * line's description takes its option texts from the same rows and adds a synopsis arranged by
 * hand, which refers to options by their long names.
 */
#include "cli/OptionTable.h"

#include "charts/Groupings.h"
#include "log/LogTexts.h"
#include "measures/Measures.h"
#include "report/Goal.h"
#include "time/TextMarker.h"

#include <array>
#include <variant>
#include <vector>

namespace qel {

namespace {

// Used twice by the --range row: NamesOf lists its names as the choices, and a.Named gets the same
// array to match the given value, so a new entry is offered and accepted together. The manual text
// of --range repeats the names by hand and must follow. The count is part of the type: a ninth
// entry under a count of 8 does not compile, while a count of 9 with eight entries would add an
// empty name to the choices.
constexpr std::array<TNamed<TReportRange>, 8> kRangeNames = {{
    {"all", RangeAll},
    {"specified", RangeSpecified},
    {"this-month", RangeThisMonth},
    {"this-week", RangeThisWeek},
    {"this-year", RangeThisYear},
    {"last-30-days", RangeLast30Days},
    {"last-14-days", RangeLast14Days},
    {"last-7-days", RangeLast7Days},
}};

// The order here is the order in which the choices of --format are listed. It does not decide the
// default, which is whatever Options.Format holds when the option is not given.
constexpr std::array<TNamed<TOutputFormat>, 3> kFormatNames = {{
    {"text", TOutputFormat::Text},
    {"csv", TOutputFormat::Csv},
    {"json", TOutputFormat::Json},
}};

// Serves --kind as both its choices and its lookup. A fourth kind needs the count, an entry here
// and the texts of the --kind row, which name the three by hand.
constexpr std::array<TNamed<TGraphKind>, 3> kKindNames = {{
    {"column", GraphColumn},
    {"area", GraphArea},
    {"line", GraphLine},
}};

// The array is a template argument instead of a function parameter, so each instantiation is a
// function without parameters whose address can stand in a constant row, as &NamesOf<kRangeNames>
// does. This works only with arrays of static storage duration, such as those above. The returned
// views point at the string literals in the array, so they stay valid after the vector is gone.
template <const auto& Names>
std::vector<std::string_view> NamesOf() {
    std::vector<std::string_view> names;
    for (const auto& entry : Names)
        names.push_back(entry.Name);
    return names;
}

// Gives the choices of --chart in the order of kGroupings, so a grouping added to that table is
// offered without a change here. The vector is built anew on each call and holds views, not copies
// of the texts.
std::vector<std::string_view> GroupingNames() {
    std::vector<std::string_view> names;
    names.reserve(kGroupings.size());
    for (const TGroupingDesc& grouping : kGroupings)
        names.push_back(grouping.CliName);
    return names;
}

// Gives the choices of --measure. No measure is filtered out, so the list is the same whichever
// grouping --chart names, although the help says that weekday-hour and calendar do not take
// inactive-time.
std::vector<std::string_view> MeasureNames() {
    std::vector<std::string_view> names;
    names.reserve(kMeasures.size());
    for (const TMeasureDesc& measure : kMeasures)
        names.push_back(measure.CliName);
    return names;
}

using TReportOptionRow = TOptionRow<TReportArguments>;

// Laid out by hand: a row's texts, then its Apply.
// clang-format off
constexpr TReportOptionRow kRows[] = {
    {.Doc = {.Long = "--log",
             .ValueName = "FILE",
             .Help = QEL_TRANSLATE_NOOP(
                 "ReportUsage",
                 "the session log (default: stats.log beside this program if it exists,\n"
                 "else $XDG_DATA_HOME/qel-text-editor/stats.log; - reads standard input)"),
             .Summary = "the session log (- reads standard input)",
             .ValueHint = "log file",
             .Completion = TValueCompletion::FilesOrStdin,
             .Manual = R"man(The session log; by default the log described under
.BR "THE LOG" .
Only a regular file (after following links) is a log;
.B \-
reads the log from standard input to its end.)man"},
     .Apply = [](TReportArguments& a, const TGivenOption& o) {
         // The value is copied into a string, so the stored path does not depend on how long the
         // argument's text lives. A value of - gets no special treatment here: it is stored like
         // any path, and whoever opens the log has to tell standard input from a file.
         a.Options.LogPath = std::string(o.Value);
         // A default TApplied is what a row returns once it has stored its value without a
         // complaint; the rows below do the same.
         return TApplied{};
     }},
    {.Doc = {.Long = "--session",
             .ValueName = "LINE",
             .Help = QEL_TRANSLATE_NOOP("ReportUsage",
                                        "one more session line, counted after the log's lines"),
             .Summary = "one more session line",
             .ValueHint = "session line",
             .Manual = R"man(One more session line, counted after the log's lines
(its first 511 characters), as the window takes its command line; not counted when a session of
the log begins at the same time.)man"},
     .Apply = [](TReportArguments& a, const TGivenOption& o) {
         // A longer line is cut silently, not refused. A shorter one is taken whole, since substr
         // stops at the end of the text, and position 0 is valid even for an empty value, so
         // nothing is thrown. The manual text above gives the limit as a number, so a change of
         // kCommandLineLength has to be repeated there.
         a.Options.SessionLine = std::string(o.Value.substr(0, kCommandLineLength));
         return TApplied{};
     }},
    {.Doc = {.Long = "--today",
             .ValueName = "DATE",
             .SynopsisValue = "YYYY-MM-DD",
             .Help = QEL_TRANSLATE_NOOP(
                 "ReportUsage", "the date taken as today (default: the system's local date)"),
             .Summary = "the date taken as today",
             .ValueHint = "date (YYYY-MM-DD)",
             .Manual = R"man(The date taken as today, as
.IR YYYY\-MM\-DD ;
by default the system's local date.)man"},
     .Apply = [](TReportArguments& a,
                 const TGivenOption& o) { return a.Date(o, a.Options.Today); }},
    {.Doc = {.Long = "--range",
             .ValueName = "NAME",
             .Choices = &NamesOf<kRangeNames>,
             .Help = QEL_TRANSLATE_NOOP("ReportUsage", "the report range (default: all)"),
             .Summary = "the report range",
             .ValueHint = "range",
             .Manual = R"man(The report range, one of
.BR all " (the default: from the earliest session to tomorrow),"
.BR specified " (from " \-\-begin " to " \-\-end ),
.BR this\-month ,
.BR this\-week ,
.BR this\-year ,
.BR last\-30\-days ,
.BR last\-14\-days " and"
.BR last\-7\-days .)man"},
     .Apply = [](TReportArguments& a,
                 const TGivenOption& o) { return a.Named(o, kRangeNames, a.Options.ReportRange); }},
    {.Doc = {.Long = "--begin",
             .ValueName = "DATE",
             .SynopsisValue = "YYYY-MM-DD",
             .Help = QEL_TRANSLATE_NOOP(
                 "ReportUsage",
                 "first day of the specified range (default: the day of the earliest session)"),
             .Summary = "first day of the specified range",
             .ValueHint = "date (YYYY-MM-DD)",
             .Manual = R"man(The first day of the
.B specified
range; by default the day of the earliest session.)man"},
     .Apply = [](TReportArguments& a,
                 const TGivenOption& o) { return a.Date(o, a.Options.Begin); }},
    {.Doc = {.Long = "--end",
             .ValueName = "DATE",
             .SynopsisValue = "YYYY-MM-DD",
             .Help = QEL_TRANSLATE_NOOP("ReportUsage",
                                        "the day after the specified range (default: tomorrow)"),
             .Summary = "the day after the specified range",
             .ValueHint = "date (YYYY-MM-DD)",
             .Manual = R"man(The day after the
.B specified
range (the end day itself is outside the period); by default tomorrow.)man"},
     .Apply = [](TReportArguments& a, const TGivenOption& o) { return a.Date(o, a.Options.End); }},
    {.Doc = {.Long = "--format",
             .ValueName = "NAME",
             .Choices = &NamesOf<kFormatNames>,
             .Help = QEL_TRANSLATE_NOOP("ReportUsage", "text (default), csv or json"),
             .Summary = "the output format",
             .ValueHint = "format",
             .Manual = R"man(.B text
(the default) aligns the table for a terminal;
.B csv
gives exactly the window's cell texts (RFC 4180, header row first, LF line ends);
.B json
gives the period, every session with its figures and its cell texts, and the summary.)man"},
     .Apply = [](TReportArguments& a,
                 const TGivenOption& o) { return a.Named(o, kFormatNames, a.Options.Format); }},
    {.Doc = {.Long = "--project",
             .ValueName = "NAME",
             .Help = QEL_TRANSLATE_NOOP(
                 "ReportUsage",
                 "only the sessions of this project (again for more, an empty NAME for\n"
                 "those without one)"),
             .Summary = "only the sessions of this project",
             .ValueHint = "project name",
             .Manual = R"man(Only the sessions whose project is
.IR NAME ,
exactly as the log's line gives it after its escapes are decoded.)man"},
     .Apply = [](TReportArguments& a, const TGivenOption& o) {
         // Adds to a collection where most rows assign, so --project a --project b keeps both
         // names instead of the last one. An empty value is passed on as it is, because the help
         // gives it a meaning of its own: the sessions without a project.
         a.Options.Labels.Add(TLabelKey::Project, o.Value);
         return TApplied{};
     }},
    {.Doc = {.Long = "--language",
             .ValueName = "NAME",
             .Help = QEL_TRANSLATE_NOOP(
                 "ReportUsage",
                 "only the sessions of this language (again for more, an empty NAME for\n"
                 "those without one)"),
             .Summary = "only the sessions of this language",
             .ValueHint = "language name",
             .Manual = R"man(Only the sessions whose language is
.IR NAME ,
exactly as the log's line gives it after its escapes are decoded.)man"},
     .Apply = [](TReportArguments& a, const TGivenOption& o) {
         // The four label options share one collection, and the key keeps them apart: a language
         // and a project of the same name are two different entries.
         a.Options.Labels.Add(TLabelKey::Language, o.Value);
         return TApplied{};
     }},
    {.Doc = {.Long = "--editor",
             .ValueName = "NAME",
             .Help = QEL_TRANSLATE_NOOP(
                 "ReportUsage",
                 "only the sessions of this editor (again for more, an empty NAME for\n"
                 "those without one)"),
             .Summary = "only the sessions of this editor",
             .ValueHint = "editor name",
             .Manual = R"man(Only the sessions whose editor is
.IR NAME ,
exactly as the log's line gives it after its escapes are decoded.)man"},
     .Apply = [](TReportArguments& a, const TGivenOption& o) {
         // The name is passed on without trimming or case folding, in line with the manual's
         // promise of an exact match: Main and main go in as two different names.
         a.Options.Labels.Add(TLabelKey::Editor, o.Value);
         return TApplied{};
     }},
    {.Doc = {.Long = "--machine",
             .ValueName = "NAME",
             .Help = QEL_TRANSLATE_NOOP(
                 "ReportUsage",
                 "only the sessions of this machine (again for more, an empty NAME for\n"
                 "those without one)"),
             .Summary = "only the sessions of this machine",
             .ValueHint = "machine name",
             .Manual = R"man(Only the sessions whose machine is
.IR NAME ,
exactly as the log's line gives it after its escapes are decoded.)man"},
     .Apply = [](TReportArguments& a, const TGivenOption& o) {
         // The four label rows differ in code by their key alone. A copied row with the wrong key
         // would still compile and would filter on another label, so check the key against the
         // option's name.
         a.Options.Labels.Add(TLabelKey::Machine, o.Value);
         return TApplied{};
     }},
    {.Doc = {.Long = "--label-columns",
             .Help = QEL_TRANSLATE_NOOP(
                 "ReportUsage", "the text table's columns Project, Language, Editor and Machine"),
             .Summary = "the text table's label columns",
             .Manual = R"man(The session table in the text format ends each row with its columns
Project, Language, Editor and Machine (CSV and JSON always have them).)man"},
     .Apply = [](TReportArguments& a, const TGivenOption&) {
         // The option takes no value, so the second parameter stays unnamed, as in the other rows
         // that just set a flag. Giving the option twice changes nothing.
         a.Options.LabelColumns = true;
         return TApplied{};
     }},
    {.Doc = {.Long = "--summary",
             .Help = QEL_TRANSLATE_NOOP(
                 "ReportUsage",
                 "only the summary rows: totals, averages, maxima, number of sessions"),
             .Summary = "only the summary rows",
             .Manual = R"man(Only the summary rows: totals, averages, maxima,
number of sessions.)man"},
     .Apply = [](TReportArguments& a, const TGivenOption&) {
         // Sets its own flag and leaves those of --insights and --chart alone, so several of them
         // can be set at once. Which one wins is not decided in this table.
         a.Options.SummaryOnly = true;
         return TApplied{};
     }},
    {.Doc = {.Long = "--insights",
             .Help = QEL_TRANSLATE_NOOP(
                 "ReportUsage", "this period against the one before, active days and streaks"),
             .Summary = "this period against the one before, active days and streaks",
             .Manual = R"man(The insight panel's content instead of the table: the period's days;
sessions, time, active time, characters, commands and active days, each for this period and the
one before, with the change in percent; the longest and the current streak of active days.)man"},
     .Apply = [](TReportArguments& a, const TGivenOption&) {
         // Like the other flags this is a mere request; the panel's figures need the sessions of
         // the period, which are not at hand while options are being applied.
         a.Options.Insights = true;
         return TApplied{};
     }},
    {.Doc = {.Long = "--chart",
             .ValueName = "GROUPING",
             .Choices = &GroupingNames,
             .Help = QEL_TRANSLATE_NOOP(
                 "ReportUsage",
                 "print the chart's points for this grouping instead of the table; as text,\n"
                 "each value with a bar; weekday-hour is a heat map of days by hours,\n"
                 "calendar a heat map of every day, weeks by weekdays, a block per year;\n"
                 "project, language, editor and machine a point per value, largest first"),
             .Summary = "print the chart of this grouping",
             .ValueHint = "grouping",
             .Manual = R"man(The chart's points instead of the table, grouped by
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
     .Apply = [](TReportArguments& a, const TGivenOption& o) {
         // The name is resolved while the option is applied, so a misspelt grouping is reported
         // together with the option that carried it.
         const TGroupingDesc* const grouping = FindGroupingByCliName(o.Value);
         // The test has to come before grouping->Code is read, as the lookup gives null for a name
         // it does not find. On this path Options.Chart keeps its earlier value.
         if (grouping == nullptr)
             return a.Unknown(o);
         // Only the code is kept, not the pointer to the description. Whether the measure suits
         // the grouping cannot be judged here, because --measure may still follow: --chart
         // calendar --measure inactive-time reaches this line before the measure is known.
         a.Options.Chart = grouping->Code;
         return TApplied{};
     }},
    {.Doc = {.Long = "--measure",
             .ValueName = "NAME",
             .Choices = &MeasureNames,
             .Help = QEL_TRANSLATE_NOOP(
                 "ReportUsage",
                 "what the chart counts (default: time, in hours); weekday-hour takes all\n"
                 "but inactive-time, and so does calendar"),
             .Summary = "what the chart counts",
             .ValueHint = "measure",
             .Manual = R"man(What the chart counts:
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
     .Apply = [](TReportArguments& a, const TGivenOption& o) {
         // Works as in the --chart row, with the measures' names: nothing is stored until the name
         // has been found.
         const TMeasureDesc* const measure = FindMeasureByCliName(o.Value);
         // Guards the read of measure->Code below; an unknown name leaves the measure chosen
         // before, or the default, in place.
         if (measure == nullptr)
             return a.Unknown(o);
         // Stored even when no --chart has been given so far, since the options may come in either
         // order.
         a.Options.Measure = measure->Code;
         return TApplied{};
     }},
    {.Doc = {.Long = "--trend",
             .Help = QEL_TRANSLATE_NOOP(
                 "ReportUsage",
                 "with --chart day, week or month: the trailing average of 7 days, 4 weeks\n"
                 "or 3 months beside each point"),
             .Summary = "the trailing average beside each point",
             .Manual = R"man(With
.BR "\-\-chart day" ,
.B week
or
.BR month :
the trailing average of 7 days, 4 weeks or 3 months beside each point (a
.I trend
column in CSV, a
.I trend
value in JSON, a mark beside each bar in text, a line in an image), up to the point that holds
today: later points have none (null in JSON, an empty cell in CSV and text).)man"},
     .Apply = [](TReportArguments& a, const TGivenOption&) {
         // The flag carries no window length. The 7 days, 4 weeks and 3 months appear in this row
         // only as text, so they have to be kept in step by hand with the code that computes the
         // averages.
         a.Options.Trend = true;
         return TApplied{};
     }},
    {.Doc = {.Long = "--goal",
             .ValueName = "GOAL",
             .Help = QEL_TRANSLATE_NOOP(
                 "ReportUsage",
                 "a goal, MEASURE:AMOUNT/day or MEASURE:AMOUNT/week, as active-time:2h/day,\n"
                 "time:1h30m/day or characters:20000/week; --insights tells how often it was\n"
                 "met and its streaks, --chart day (week) and calendar mark each day (week)\n"
                 "that met it"),
             .Summary = "a goal to mark, MEASURE:AMOUNT/day|week",
             .ValueHint = "goal (MEASURE:AMOUNT/day|week)",
             .Manual = R"man(A goal,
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
     .Apply = [](TReportArguments& a, const TGivenOption& o) {
         // The result is a variant that holds either the parsed TGoal or a TGoalFault telling why
         // the text is no goal, so a failure needs no exception and no separate flag.
         const auto goal = ParseGoal(o.Value);
         // get_if gives null when the variant holds no fault, so this branch runs for bad values
         // alone and leaves Options.Goal untouched. The message takes the option's name as %1, the
         // value as %2 and the fault's text as %3: for abc it starts with --goal: 'abc'. The
         // fault's text is fetched under the context Goals, not ReportUsage, so it must be marked
         // for translation there.
         if (const auto* fault = std::get_if<TGoalFault>(&goal))
             return a.Refuse(QEL_TRANSLATE_NOOP("ReportUsage", "%1: '%2' %3"),
                             {o.Name, o.Value, a.Text("Goals", GoalFaultText(*fault))});
         // std::get throws if the variant holds the other alternative, so this line relies on the
         // return above. The goal is stored even without --insights or --chart, one of which may
         // come later on the command line.
         a.Options.Goal = std::get<TGoal>(goal);
         return TApplied{};
     }},
    {.Doc = {.Long = "--output",
             .ValueName = "FILE",
             .Help = QEL_TRANSLATE_NOOP(
                 "ReportUsage",
                 "draw the chart into FILE (.svg, .png or .pdf) instead of printing it"),
             .Summary = "draw the chart into this file (.svg, .png, .pdf)",
             .ValueHint = "image file",
             .Completion = TValueCompletion::Images,
             .Manual = R"man(Draw the chart into
.I FILE
instead of printing it: SVG, PNG or PDF after the name's extension
.RB ( .svg ", " .png ", " .pdf ).)man"},
     .Apply = [](TReportArguments& a, const TGivenOption& o) {
         // Unlike the label options, where an empty value has a meaning, an empty file name is
         // refused. Nothing else is tested here: the extension, which selects SVG, PNG or PDF, is
         // not looked at, so chart.txt passes this row.
         if (o.Value.empty())
             return a.Refuse(QEL_TRANSLATE_NOOP("ReportUsage", "%1 needs a file name"),
                             {o.Name});
         a.Options.ImagePath = std::string(o.Value);
         return TApplied{};
     }},
    {.Doc = {.Long = "--kind",
             .ValueName = "NAME",
             .Choices = &NamesOf<kKindNames>,
             .Help = QEL_TRANSLATE_NOOP(
                 "ReportUsage",
                 "column (default), area or line; the heat map ignores it and --flat"),
             .Summary = "the graph kind",
             .ValueHint = "kind",
             .Manual = R"man(.B column
(the default),
.B area
or
.BR line ;
the heat map and the calendar ignore it.)man"},
     .Apply = [](TReportArguments& a,
                 const TGivenOption& o) { return a.Named(o, kKindNames, a.Options.GraphKind); }},
    {.Doc = {.Long = "--flat",
             .Help = QEL_TRANSLATE_NOOP("ReportUsage", "no 3D view"),
             .Summary = "no 3D view",
             .Manual = R"man(Draw the chart flat instead of in 3D.)man"},
     .Apply = [](TReportArguments& a, const TGivenOption&) {
         // The option is named for what it takes away and the field for what is shown, so the
         // value stored is false. It has an effect only as long as View3D starts out true.
         a.Options.View3D = false;
         return TApplied{};
     }},
    {.Doc = {.Long = "--no-labels",
             .Help = QEL_TRANSLATE_NOOP("ReportUsage", "no value labels"),
             .Summary = "no value labels",
             .Manual = R"man(Draw no value labels.)man"},
     .Apply = [](TReportArguments& a, const TGivenOption&) {
         // Inverted like --flat: ShowLabels has to start out true. These are the value labels of
         // the drawn chart and have nothing to do with LabelColumns, which concerns the text
         // table.
         a.Options.ShowLabels = false;
         return TApplied{};
     }},
    {.Doc = {.Long = "--size",
             .ValueName = "WxH",
             .SynopsisValue = "WIDTHxHEIGHT",
             .Help = QEL_TRANSLATE_NOOP("ReportUsage", "image size in pixels (default: 800x500)"),
             .Summary = "image size in pixels",
             .ValueHint = "size (WIDTHxHEIGHT)",
             .Manual = R"man(The image's size in pixels; by default 800x500.)man"},
     .Apply = [](TReportArguments& a, const TGivenOption& o) {
         // One value fills two fields, width first, as in WIDTHxHEIGHT: 800x500 is meant to give a
         // width of 800 and a height of 500. Keep the order of the two arguments in step with the
         // placeholder. The helper's result is returned as it is, so its complaint about a bad
         // size reaches the caller.
         return a.Size(o, a.Options.ImageWidth, a.Options.ImageHeight);
     }},
    {.Doc = {.Long = "--check",
             .Help = QEL_TRANSLATE_NOOP(
                 "ReportUsage",
                 "list each line that is neither a session, a comment nor blank, as\n"
                 "LINE: REASON: TEXT, then the number of sessions and of lines skipped"),
             .Summary = "list the lines that give no session",
             .Manual = R"man(Instead of a report, list every line of the log that is neither a
session, a comment nor blank, and the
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
     .Apply = [](TReportArguments& a, const TGivenOption&) {
         // The manual allows just --log and --session beside this option. The row cannot enforce
         // that, since further options may follow it, so it records the request and no more.
         a.Options.Check = true;
         return TApplied{};
     }},
    {.Doc = {.Long = "--help",
             .Short = "-h",
             .Help = QEL_TRANSLATE_NOOP("ReportUsage", "show this text"),
             .Summary = "show the usage",
             .Alone = true,
             .Manual = R"man(Print the usage and exit.)man"},
     .Apply = [](TReportArguments& a, const TGivenOption&) {
         // Prints nothing and does not exit; it leaves that to the code that reads Options once
         // the arguments are applied. The Alone mark in the texts sets this option and --version
         // apart from the other rows.
         a.Options.Help = true;
         return TApplied{};
     }},
    {.Doc = {.Long = "--version",
             .Help = QEL_TRANSLATE_NOOP("ReportUsage", "show the program's version"),
             .Summary = "print the version",
             .Alone = true,
             .Manual = R"man(Print the program's name and version and exit.)man"},
     .Apply = [](TReportArguments& a, const TGivenOption&) {
         // Handled like --help: the request is recorded here and answered elsewhere.
         a.Options.Version = true;
         return TApplied{};
     }},
};
// clang-format on

} // namespace

// The span covers a constant array with static storage, so it stays valid for the whole run and
// callers may keep it. Its length follows from the array, so a new row is included without a count
// to adjust.
std::span<const TOptionRow<TReportArguments>> ReportOptionRows() {
    return kRows;
}

// Builds the description from the rows and then lays out three synopsis forms: a report, --check,
// and --help or --version. A new row reaches the option list by itself, but appears in the
// synopsis only when a word is added below. Depth tells how far a word is nested under the ones
// before it: --chart has 0, --output 1 and --size 2, so --size belongs to --output, which belongs
// to --chart. The order of the words therefore matters as much as their depth.
TCommandLine ReportCommandLine() {
    TCommandLine commandLine;
    commandLine.Program = "qelstat-report";
    // Must be filled before the synopsis is built, because the lambda below looks each word up in
    // these options.
    commandLine.Options = OptionDocs(ReportOptionRows());
    // Takes an option's long name, so the synopsis reuses the row's own texts instead of repeating
    // them. The names are plain strings: after renaming an option in the table, change it here
    // too, as the compiler will not notice a mismatch. Capturing by reference is fine because the
    // lambda is not used beyond this function. Without a second argument the word gets a default
    // place.
    const auto word = [&commandLine](std::string_view name, TSynopsisPlace place = {}) {
        return SynopsisWordOf(commandLine.Option(name), place);
    };
    // --measure and --trend only with --chart, the image's options only with --output; the
    // new lines keep --help within a terminal's width.
    commandLine.Synopsis = {
        {word("--log"),
         word("--session"),
         word("--today"),
         word("--summary", {.NewLine = true}),
         word("--insights"),
         word("--goal"),
         word("--range", {.NewLine = true}),
         word("--begin", {.NewLine = true}),
         word("--end"),
         word("--format"),
         word("--project", {.NewLine = true}),
         word("--language"),
         word("--editor"),
         word("--machine"),
         word("--label-columns", {.NewLine = true}),
         word("--chart", {.NewLine = true}),
         word("--measure", {.Depth = 1, .NewLine = true}),
         word("--trend", {.Depth = 1}),
         word("--output", {.Depth = 1, .NewLine = true}),
         word("--kind", {.Depth = 2}),
         word("--flat", {.Depth = 2}),
         word("--no-labels", {.Depth = 2}),
         word("--size", {.Depth = 2})},
        {word("--check", {.Required = true}), word("--log"), word("--session")},
        {word("--help", {.Required = true}),
         word("--version", {.Required = true, .Alternative = true})},
    };
    return commandLine;
}

} // namespace qel
