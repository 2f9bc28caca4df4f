/*
 * Sums sessions into a current and a previous period and collects the days they begin on. Sessions
 * enter through Add, either into the single accumulator of ComputeInsights or into one per lane of
 * a stream, which Merged() joins. Result comes last and derives active days and streaks from the
 * day sets.
 */
#include "report/PeriodInsights.h"

#include "report/PercentChange.h"

namespace qel {

std::optional<double> TInsights::Change(const TInsightFigureDesc& figure) const {
    if (!Previous)
        return std::nullopt;
    return PercentChange(Current.Value(figure), Previous->Value(figure));
}

// A missing previous period becomes an empty one, so Add can test both periods alike. today loses
// its time of day, so a session begun at any hour of that day enters the store's days.
TInsightsAccumulator::TInsightsAccumulator(const TReportPeriod& current,
                                           const std::optional<TReportPeriod>& previous,
                                           DateTime today)
    : m_current(current), m_previous(previous.value_or(TReportPeriod{})), m_today(DayOf(today)) {}

namespace {

// ActiveDays is left out on purpose: adding two counts would count a shared day twice. Result
// takes it from the merged day set.
void MergeFigures(TInsightFigures& figures, const TInsightFigures& other) {
    for (std::size_t slot = 0; slot < kMeasureCount; ++slot)
        figures.Totals[slot] += other.Totals[slot];
}

} // namespace

void TInsightsAccumulator::Merge(const TInsightsAccumulator& other) {
    // An empty accumulator holds only a placeholder as its earliest begin, which must not enter
    // the comparison below.
    if (other.m_sessionCount == 0)
        return;
    if (m_sessionCount == 0 || other.m_earliestBegin < m_earliestBegin)
        m_earliestBegin = other.m_earliestBegin;
    m_sessionCount += other.m_sessionCount;
    MergeFigures(m_currentFigures, other.m_currentFigures);
    MergeFigures(m_previousFigures, other.m_previousFigures);
    m_currentDays.Merge(other.m_currentDays);
    m_previousDays.Merge(other.m_previousDays);
    m_storeDays.Merge(other.m_storeDays);
}

// The periods given here set only the day ranges and whether there are previous figures; the sums
// were fixed by the constructor's periods.
TInsights TInsightsAccumulator::Result(const TReportPeriod& period,
                                       const std::optional<TReportPeriod>& previous) const {
    TInsights insights;
    insights.Days = PeriodDays(period);
    insights.Current = m_currentFigures;
    insights.Current.ActiveDays = m_currentDays.Count();
    if (previous) {
        insights.PreviousDays = PeriodDays(*previous);
        insights.Previous = m_previousFigures;
        insights.Previous->ActiveDays = m_previousDays.Count();
    }
    // The longest streak stays within the period, while the current one is taken from the store's
    // days and may have begun before it.
    insights.LongestStreak = LongestStreak(m_currentDays);
    insights.CurrentStreak = CurrentStreak(m_storeDays, m_today);
    return insights;
}

TInsightsAccumulator TInsightsSink::Merged() const {
    // Joined in a copy, so the lanes keep their own counts.
    TInsightsAccumulator merged = m_lanes[0];
    for (std::size_t lane = 1; lane < kLanes; ++lane)
        merged.Merge(m_lanes[lane]);
    return merged;
}

TInsights ComputeInsights(const TStatLog& log, TReportRange range, const TReportPeriod& period,
                          DateTime today) {
    const std::optional<TReportPeriod> previous = PreviousPeriod(range, period);
    TInsightsAccumulator accumulator(period, previous, today);
    log.Sessions().ForEachRun([&accumulator](const TStatSessionDesc* first, std::size_t count) {
        accumulator.Add(std::span<const TStatSessionDesc>(first, count));
    });
    return accumulator.Result(period, previous);
}

} // namespace qel
