#include "charts/ChartAggregation.h"

#include <type_traits>

namespace qel {

TChartAccumulator::TChartAccumulator(unsigned grouping,
                                     const std::optional<TReportPeriod>& knownPeriod) {
    switch (grouping) {
    case GroupingDayOfWeek:
        m_totals.emplace<TDayOfWeekTotals>();
        break;
    case GroupingHourOfDay:
        m_totals.emplace<THourOfDayTotals>();
        break;
    case GroupingMonthOfYear:
        m_totals.emplace<TMonthOfYearTotals>();
        break;
    case GroupingDayIncrement:
        m_totals.emplace<TIncrementTotals>(TIncrementTotals::TStep::Day, knownPeriod);
        break;
    case GroupingWeekIncrement:
        m_totals.emplace<TIncrementTotals>(TIncrementTotals::TStep::Week, knownPeriod);
        break;
    case GroupingMonthIncrement:
        m_totals.emplace<TIncrementTotals>(TIncrementTotals::TStep::Month, knownPeriod);
        break;
    default: // an unknown grouping counts nothing and leaves the series as it is
        break;
    }
}

void TChartAccumulator::AddRun(std::span<const TStatSessionDesc> sessions, DateTime begin,
                               DateTime end) {
    std::visit(
        [&](auto& totals) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(totals)>, std::monostate>)
                totals.AddRun(sessions, begin, end);
        },
        m_totals);
}

void TChartAccumulator::Finish(TChartSeries& series, const TReportPeriod& period, int measure,
                               const TLocaleFormat& locale) const {
    if (period.Begin > period.End) {
        series.Clear();
        return;
    }
    std::visit(
        [&](const auto& totals) {
            if constexpr (!std::is_same_v<std::decay_t<decltype(totals)>, std::monostate>)
                totals.Finish(series, period, measure, locale);
        },
        m_totals);
}

void FillChartSeries(const TStatLog& log, TChartSeries& series, DateTime begin, DateTime end,
                     unsigned grouping, int measure, const TLocaleFormat& locale) {
    if (begin > end) {
        series.Clear();
        return;
    }
    const TReportPeriod period{begin, end};
    TChartAccumulator totals(grouping, period);
    log.Sessions().ForEachRun([&](const TStatSessionDesc* first, std::size_t count) {
        totals.AddRun({first, count}, begin, end);
    });
    totals.Finish(series, period, measure, locale);
}

} // namespace qel
