// The goal's chart, its value on the value axis and its marks from the chart's buckets.
#include "chartview/ChartGoalRefresh.h"

#include "charts/ChartSeries.h"
#include "report/GoalTexts.h"

#include <array>
#include <vector>

namespace qel {
namespace {

// The goal measure's value and first day of each bucket: filled like a series, beside the
// drawn ones, so that the stacked view's total is judged as one figure, not a sum of parts.
class TGoalValues final : public TChartSeries {
public:
    void Clear() override {
        Values.clear();
        FirstDays.clear();
    }
    void Add(double value, std::string, DateTime labelDate) override {
        Values.push_back(value);
        FirstDays.push_back(labelDate);
    }

    std::vector<double> Values;
    std::vector<DateTime> FirstDays;
};

} // namespace

bool ChartShowsGoal(const TChartChoices& choices, const TGoal& goal) {
    if (choices.Measure != goal.Measure)
        return false;
    switch (goal.Span) {
    case TGoalSpan::Day:
        return choices.Grouping == GroupingDayIncrement || choices.Grouping == GroupingCalendar;
    case TGoalSpan::Week:
        return choices.Grouping == GroupingWeekIncrement;
    }
    return false;
}

void RefreshChartGoal(TChartModel& chart, const TChartChoices& choices,
                      const std::optional<TGoal>& goal, const TTextCatalog* catalog,
                      const TStatLog& log, const TReportPeriod& period, const TLocaleFormat& locale,
                      TChartBucketCache& buckets, DateTime today) {
    if (!goal || !ChartShowsGoal(choices, *goal)) {
        chart.SetGoal(std::nullopt);
        return;
    }
    TGoalValues values;
    const std::array<TSeriesFill, 1> fill{{{&values, goal->Measure}}};
    buckets.Fill(log, choices.Grouping, period.Begin, period.End, fill, locale);
    const double value = GoalChartValue(*goal);
    const int spanDays = goal->Span == TGoalSpan::Week ? 7 : 1;
    const auto text = [](const std::string& utf8) { return QString::fromStdString(utf8); };
    chart.SetGoal(TChartGoal{value, text(GoalLegendText(*goal, locale, catalog)),
                             GoalMarks(values.Values, values.FirstDays, value, spanDays, today),
                             text(GoalMetMark(true, catalog)), text(GoalMetMark(false, catalog))});
}

} // namespace qel
