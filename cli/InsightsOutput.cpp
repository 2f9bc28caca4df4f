#include "cli/InsightsOutput.h"

#include "cli/GoalOutput.h"
#include "cli/TextEscape.h"
#include "report/CsvText.h"
#include "report/InsightTexts.h"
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
    std::array<std::size_t, 4> widths{};
    for (const TTextRow& row : rows)
        for (std::size_t column = 0; column < row.size(); ++column)
            widths[column] = std::max(widths[column], DisplayWidth(row[column]));
    for (const TTextRow& row : rows) {
        const std::size_t start = out.size();
        for (std::size_t column = 0; column < row.size(); ++column) {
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

    std::vector<TTextRow> rows = {{"", "This period", "Previous", "Change"}};
    const TNumberSymbols symbols = locale.NumberSymbols();
    for (const TInsightFigureDesc& figure : kInsightFigures) {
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

std::string IsoDay(std::int64_t day) {
    std::string text;
    AppendIsoDate(text, static_cast<DateTime>(day));
    return text;
}

std::string Number(double value) {
    std::string text;
    AppendShortestDouble(text, value);
    return text;
}

void AppendCsvRow(std::string& out, std::string_view name, std::string current,
                  std::string previous, std::string change, std::string first, std::string last) {
    const std::array<std::string, 6> fields = {std::string(name),   std::move(current),
                                               std::move(previous), std::move(change),
                                               std::move(first),    std::move(last)};
    AppendCsvRecord(out, fields);
}

void AppendCsvDays(std::string& out, std::string_view name, const std::optional<TDayRange>& days) {
    if (!days) {
        AppendCsvRow(out, name, {}, {}, {}, {}, {});
        return;
    }
    AppendCsvRow(out, name, std::to_string(days->Count), {}, {}, IsoDay(days->First),
                 IsoDay(days->Last()));
}

void AppendCsvStreak(std::string& out, std::string_view name, const TStreak& streak) {
    if (streak.Days == 0) {
        AppendCsvRow(out, name, "0", {}, {}, {}, {});
        return;
    }
    AppendCsvRow(out, name, std::to_string(streak.Days), {}, {}, IsoDay(streak.FirstDay),
                 IsoDay(streak.LastDay));
}

void WriteCsv(TOutput& out, const TInsights& insights) {
    std::string& b = out.Buffer();
    b += "figure,this,previous,change,first,last\n";
    AppendCsvDays(b, "period", insights.Days);
    AppendCsvDays(b, "previousPeriod", insights.PreviousDays);
    for (const TInsightFigureDesc& figure : kInsightFigures) {
        const std::optional<double> change = insights.Change(figure);
        AppendCsvRow(b, figure.Key, std::to_string(insights.Current.Value(figure)),
                     insights.Previous ? std::to_string(insights.Previous->Value(figure))
                                       : std::string(),
                     change ? Number(*change) : std::string(), {}, {});
    }
    AppendCsvStreak(b, "longestStreak", insights.LongestStreak);
    AppendCsvStreak(b, "currentStreak", insights.CurrentStreak);
}

// json ----------------------------------------------------------------------------------------

void AppendJsonDay(std::string& out, std::int64_t day) {
    out += '"';
    AppendIsoDate(out, static_cast<DateTime>(day));
    out += '"';
}

void AppendJsonDays(std::string& out, const TDayRange& days) {
    out += "{\"begin\": ";
    AppendJsonDay(out, days.First);
    out += ", \"end\": ";
    AppendJsonDay(out, days.Last());
    out += ", \"days\": " + std::to_string(days.Count) + '}';
}

void AppendJsonStreak(std::string& out, const TStreak& streak) {
    out += "{\"days\": " + std::to_string(streak.Days) + ", \"first\": ";
    if (streak.Days == 0) {
        out += "null, \"last\": null}";
        return;
    }
    AppendJsonDay(out, streak.FirstDay);
    out += ", \"last\": ";
    AppendJsonDay(out, streak.LastDay);
    out += '}';
}

void WriteJson(TOutput& out, const TInsights& insights, const std::optional<TGoalProgress>& goal) {
    std::string& b = out.Buffer();
    b += "{\n  \"period\": ";
    AppendJsonDays(b, insights.Days);
    b += ",\n  \"previous\": ";
    if (insights.PreviousDays)
        AppendJsonDays(b, *insights.PreviousDays);
    else
        b += "null";
    b += ",\n  \"figures\": {";
    bool first = true;
    for (const TInsightFigureDesc& figure : kInsightFigures) {
        b += first ? "\n    \"" : ",\n    \"";
        first = false;
        b += figure.Key;
        b += "\": {\"this\": " + std::to_string(insights.Current.Value(figure));
        b += ", \"previous\": ";
        b += insights.Previous ? std::to_string(insights.Previous->Value(figure)) : "null";
        b += ", \"change\": ";
        const std::optional<double> change = insights.Change(figure);
        if (change)
            AppendShortestDouble(b, *change);
        else
            b += "null";
        b += '}';
    }
    b += "\n  },\n  \"longestStreak\": ";
    AppendJsonStreak(b, insights.LongestStreak);
    b += ",\n  \"currentStreak\": ";
    AppendJsonStreak(b, insights.CurrentStreak);
    if (goal)
        AppendGoalJson(b, *goal);
    b += "\n}\n";
}

} // namespace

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
