/*
 * Writes a set of insights as text, CSV or JSON into the output's buffer, with an optional goal.
 * PrintInsights picks one writer by format; each writer appends to the same string, so call order
 * is the order on the page. The text, CSV and JSON writers walk the same figure table,
 * kInsightFigures, which keeps the figures in one order in each format. The previous period, its
 * values and the changes are optionals, and each writer has its own way to show a missing one:
 * words or a dash, an empty field, or null.
 */
#include "cli/InsightsOutput.h"

#include "cli/GoalOutput.h"
#include "cli/TextEscape.h"
#include "report/CsvText.h"
#include "report/InsightTexts.h"
#include "report/JsonText.h"
#include "report/PercentChange.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace qel {

namespace {

constexpr std::string_view kNone = "\u2013";

// text ----------------------------------------------------------------------------------------

using TTextRow = std::array<std::string, 4>;

// The label to the left, the numbers to the right, two spaces between the columns.
void AppendTextRows(std::string& out, const std::vector<TTextRow>& rows) {
    // Widths are measured over the whole table before a row is written, and by DisplayWidth rather
    // than bytes: the dash of kNone is one character but three bytes in UTF-8, and counting bytes
    // would shift its column.
    std::array<std::size_t, 4> widths{};
    for (const TTextRow& row : rows)
        for (std::size_t column = 0; column < row.size(); ++column)
            widths[column] = std::max(widths[column], DisplayWidth(row[column]));
    for (const TTextRow& row : rows) {
        const std::size_t start = out.size();
        for (std::size_t column = 0; column < row.size(); ++column) {
            // Cannot wrap below zero, because the column's width is the largest over these same
            // rows. With "This period" (11 columns) as the widest cell, "42" gets 9 spaces of
            // padding after the two-space gap.
            const std::size_t pad = widths[column] - DisplayWidth(row[column]);
            if (column == 0) {
                out += row[column];
                out.append(pad, ' ');
            } else {
                out += "  ";
                out.append(pad, ' ');
                out += row[column];
            }
        }
        // Padding can end a row when its last cells are empty. The stop at the row's start keeps
        // the trimming off earlier text.
        while (out.size() > start && out.back() == ' ')
            out.pop_back();
        out += '\n';
    }
}

void WriteText(TOutput& out, const TInsights& insights, const TLocaleFormat& locale) {
    std::string& b = out.Buffer();
    b += "Period: " + PeriodDaysText(insights.Days, locale) + '\n';
    b += "Previous period: ";
    b += insights.PreviousDays ? PeriodDaysText(*insights.PreviousDays, locale) : "none";
    b += "\n\n";

    // The header is a row like the others, so its words count towards the column widths.
    std::vector<TTextRow> rows = {{"", "This period", "Previous", "Change"}};
    const TNumberSymbols symbols = locale.NumberSymbols();
    for (const TInsightFigureDesc& figure : kInsightFigures) {
        // The change goes on as an optional, so PercentChangeText also gets the case without one;
        // only the previous value needs the dash put in here.
        rows.push_back({std::string(figure.Label),
                        FigureText(figure.Unit, insights.Current.Value(figure), locale),
                        insights.Previous
                            ? FigureText(figure.Unit, insights.Previous->Value(figure), locale)
                            : std::string(kNone),
                        PercentChangeText(insights.Change(figure), symbols)});
    }
    AppendTextRows(b, rows);

    b += "\nLongest streak: " + StreakText(insights.LongestStreak, locale) + '\n';
    b += "Current streak: " + StreakText(insights.CurrentStreak, locale, false) + '\n';
}

// csv -----------------------------------------------------------------------------------------

// A row names its figure and leaves the columns it has no value for empty.
void AppendCsvDays(std::string& out, std::string_view name, const std::optional<TDayRange>& days) {
    // The header has six columns, so both branches add five fields after the name: the count, two
    // empty fields and two dates, or five empty ones. Changing one branch alone would shift the
    // columns.
    TCsvRecord record(out);
    record.Text(name);
    if (days)
        record.Integer(days->Count)
            .Empty()
            .Empty()
            .Date(static_cast<DateTime>(days->First))
            .Date(static_cast<DateTime>(days->Last()));
    else
        record.Empty().Empty().Empty().Empty().Empty();
    record.End();
}

// A streak of 0 days still writes its 0, but its first and last day are left empty instead of
// being read from the streak.
void AppendCsvStreak(std::string& out, std::string_view name, const TStreak& streak) {
    TCsvRecord record(out);
    record.Text(name).Integer(streak.Days).Empty().Empty();
    if (streak.Days == 0)
        record.Empty().Empty();
    else
        record.Date(static_cast<DateTime>(streak.FirstDay))
            .Date(static_cast<DateTime>(streak.LastDay));
    record.End();
}

void WriteCsv(TOutput& out, const TInsights& insights) {
    std::string& b = out.Buffer();
    TCsvRecord(b)
        .Text("figure")
        .Text("this")
        .Text("previous")
        .Text("change")
        .Text("first")
        .Text("last")
        .End();
    AppendCsvDays(b, "period", insights.Days);
    AppendCsvDays(b, "previousPeriod", insights.PreviousDays);
    for (const TInsightFigureDesc& figure : kInsightFigures) {
        // The record is built in steps because two of its fields may be missing. An Empty() holds
        // the place of each, so that the later fields stay under their headings.
        TCsvRecord record(b);
        record.Text(figure.Key).Integer(insights.Current.Value(figure));
        if (insights.Previous)
            record.Integer(insights.Previous->Value(figure));
        else
            record.Empty();
        // The test is whether a change exists, not whether it differs from zero, so a change of 0
        // is written as a number.
        if (const std::optional<double> change = insights.Change(figure))
            record.Number(*change);
        else
            record.Empty();
        // A figure has no days of its own: these two are the "first" and "last" columns.
        record.Empty().Empty().End();
    }
    AppendCsvStreak(b, "longestStreak", insights.LongestStreak);
    AppendCsvStreak(b, "currentStreak", insights.CurrentStreak);
}

// json ----------------------------------------------------------------------------------------

void AppendJsonDays(TJsonWriter& json, const TDayRange& days) {
    json.BeginObject()
        .Key("begin")
        .Date(static_cast<DateTime>(days.First))
        .Key("end")
        .Date(static_cast<DateTime>(days.Last()))
        .Key("days")
        .Integer(days.Count)
        .EndObject();
}

// Both keys are written for 0 days too, as null, so a reader finds the same keys in each streak.
void AppendJsonStreak(TJsonWriter& json, const TStreak& streak) {
    json.BeginObject().Key("days").Integer(streak.Days);
    if (streak.Days == 0)
        json.Key("first").Null().Key("last").Null();
    else
        json.Key("first")
            .Date(static_cast<DateTime>(streak.FirstDay))
            .Key("last")
            .Date(static_cast<DateTime>(streak.LastDay));
    json.EndObject();
}

void WriteJson(TOutput& out, const TInsights& insights, const std::optional<TGoalProgress>& goal) {
    TJsonWriter json(out.Buffer());
    json.BeginObject(TJsonLayout::Lines);
    // Key() returns the writer, so the object that the helper opens becomes this key's value.
    AppendJsonDays(json.Key("period"), insights.Days);
    // Each key needs one value after it; without the null the next key would follow this one
    // directly and the JSON would be malformed.
    json.Key("previous");
    if (insights.PreviousDays)
        AppendJsonDays(json, *insights.PreviousDays);
    else
        json.Null();
    json.Key("figures").BeginObject(TJsonLayout::Lines);
    for (const TInsightFigureDesc& figure : kInsightFigures) {
        json.Key(figure.Key).BeginObject().Key("this").Integer(insights.Current.Value(figure));
        json.Key("previous");
        if (insights.Previous)
            json.Integer(insights.Previous->Value(figure));
        else
            json.Null();
        json.Key("change");
        if (const std::optional<double> change = insights.Change(figure))
            json.Number(*change);
        else
            json.Null();
        json.EndObject();
    }
    json.EndObject();
    AppendJsonStreak(json.Key("longestStreak"), insights.LongestStreak);
    AppendJsonStreak(json.Key("currentStreak"), insights.CurrentStreak);
    // The goal belongs inside the outermost object, so it must be added before the last
    // EndObject(). That is why this function takes the goal, while the text and CSV goals are
    // appended by PrintInsights.
    if (goal)
        AppendGoalJson(json, *goal);
    json.EndObject();
    out << '\n';
}

} // namespace

// Without a goal nothing is added in any format. The catalog matters to the goal's text alone; CSV
// and JSON do not use it.
TExitCode PrintInsights(const TInsights& insights, TOutputFormat format, TOutput& out,
                        const TLocaleFormat& locale, const std::optional<TGoalProgress>& goal,
                        const TTextCatalog* catalog) {
    switch (format) {
    case TOutputFormat::Text:
        WriteText(out, insights, locale);
        if (goal)
            AppendGoalText(out.Buffer(), *goal, locale, catalog);
        break;
    case TOutputFormat::Csv:
        WriteCsv(out, insights);
        if (goal)
            AppendGoalCsv(out.Buffer(), *goal);
        break;
    case TOutputFormat::Json:
        WriteJson(out, insights, goal);
        break;
    }
    return TExitCode::Success;
}

} // namespace qel
