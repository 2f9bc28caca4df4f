/*
 * Writes one goal's progress as text, CSV rows or a JSON member, appended to what the caller has
 * already written. The text takes its wording from the report's goal texts, with locale and
 * catalog; CSV and JSON use fixed names and plain numbers. Both treat a streak of zero as having
 * no days, so its dates are left empty or null.
 */
#include "cli/GoalOutput.h"

#include "measures/Measures.h"
#include "report/CsvText.h"
#include "report/GoalTexts.h"

#include <string_view>

namespace qel {

namespace {

// The rows have the insights' columns: the figure, its value, two empty, the first and last day.
void AppendCsvRow(std::string& out, std::string_view name, std::string_view value) {
    // Fills all six columns, so that the row lines up with the others.
    TCsvRecord(out).Text(name).Text(value).Empty().Empty().Empty().Empty().End();
}

void AppendCsvStreak(std::string& out, std::string_view name, const TGoalStreak& streak) {
    // First and Last are read only when the count is not zero. Both branches fill two columns: a
    // streak of 3 gives name,3,,,first,last and an empty one name,0,,,,.
    TCsvRecord record(out);
    record.Text(name).Integer(streak.Count).Empty().Empty();
    if (streak.Count == 0)
        record.Empty().Empty();
    else
        record.Date(static_cast<DateTime>(streak.First)).Date(static_cast<DateTime>(streak.Last));
    record.End();
}

// Writes a value, so the caller must have written its key just before.
void AppendJsonStreak(TJsonWriter& json, const TGoalStreak& streak) {
    json.BeginObject().Key("count").Integer(streak.Count);
    if (streak.Count == 0)
        json.Key("first").Null().Key("last").Null();
    else
        json.Key("first")
            .Date(static_cast<DateTime>(streak.First))
            .Key("last")
            .Date(static_cast<DateTime>(streak.Last));
    json.EndObject();
}

} // namespace

void AppendGoalText(std::string& out, const TGoalProgress& progress, const TLocaleFormat& locale,
                    const TTextCatalog* catalog) {
    out += '\n';
    out += GoalText(progress.Goal, locale, catalog) + '\n';
    out += GoalMetText(progress, locale, catalog) + '\n';
    out += GoalStreakText(progress, locale, catalog) + '\n';
}

void AppendGoalCsv(std::string& out, const TGoalProgress& progress) {
    AppendCsvRow(out, "goal", FormatGoal(progress.Goal));
    AppendCsvRow(out, "goalMet", std::to_string(progress.Met));
    AppendCsvRow(out, "goalOf", std::to_string(progress.Of));
    AppendCsvStreak(out, "goalLongestStreak", progress.LongestStreak);
    AppendCsvStreak(out, "goalCurrentStreak", progress.CurrentStreak);
}

void AppendGoalJson(TJsonWriter& json, const TGoalProgress& progress) {
    // The lookup can give null; the member is then written with an empty string, so the object
    // keeps its shape.
    const TMeasureDesc* measure = FindMeasure(progress.Goal.Measure);
    json.Key("goal").BeginObject();
    json.Key("measure").String(measure != nullptr ? measure->CliName : std::string_view());
    json.Key("amount").Integer(progress.Goal.Amount);
    json.Key("span").String(GoalSpanName(progress.Goal.Span));
    json.Key("met").Integer(progress.Met).Key("of").Integer(progress.Of);
    AppendJsonStreak(json.Key("longestStreak"), progress.LongestStreak);
    AppendJsonStreak(json.Key("currentStreak"), progress.CurrentStreak);
    json.EndObject();
}

} // namespace qel
