#include "cli/GoalOutput.h"

#include "cli/TextEscape.h"
#include "measures/Measures.h"
#include "report/CsvText.h"
#include "report/GoalTexts.h"

#include <array>

namespace qel {

namespace {

std::string IsoDay(std::int64_t day) {
    std::string text;
    AppendIsoDate(text, static_cast<DateTime>(day));
    return text;
}

void AppendCsvRow(std::string& out, std::string_view name, std::string value,
                  std::string first = {}, std::string last = {}) {
    const std::array<std::string, 6> fields = {std::string(name), std::move(value),
                                               std::string(),     std::string(),
                                               std::move(first),  std::move(last)};
    AppendCsvRecord(out, fields);
}

void AppendCsvStreak(std::string& out, std::string_view name, const TGoalStreak& streak) {
    if (streak.Count == 0)
        AppendCsvRow(out, name, "0");
    else
        AppendCsvRow(out, name, std::to_string(streak.Count), IsoDay(streak.First),
                     IsoDay(streak.Last));
}

void AppendJsonStreak(std::string& out, const TGoalStreak& streak) {
    out += "{\"count\": " + std::to_string(streak.Count) + ", \"first\": ";
    if (streak.Count == 0) {
        out += "null, \"last\": null}";
        return;
    }
    out += '"' + IsoDay(streak.First) + "\", \"last\": \"" + IsoDay(streak.Last) + "\"}";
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

void AppendGoalJson(std::string& out, const TGoalProgress& progress) {
    const TMeasureDesc* measure = FindMeasure(progress.Goal.Measure);
    out += ",\n  \"goal\": {\"measure\": \"";
    out += measure != nullptr ? measure->CliName : std::string_view();
    out += "\", \"amount\": " + std::to_string(progress.Goal.Amount) + ", \"span\": \"";
    out += GoalSpanName(progress.Goal.Span);
    out += "\", \"met\": " + std::to_string(progress.Met) +
           ", \"of\": " + std::to_string(progress.Of) + ", \"longestStreak\": ";
    AppendJsonStreak(out, progress.LongestStreak);
    out += ", \"currentStreak\": ";
    AppendJsonStreak(out, progress.CurrentStreak);
    out += '}';
}

} // namespace qel
