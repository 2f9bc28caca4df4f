#include "charts/ChartAggregation.h"

#include "charts/Groupings.h"

#include <variant>

namespace qel {

TChartAccumulator::TChartAccumulator(TGrouping grouping,
                                     const std::optional<TReportPeriod>& knownPeriod) {
    if (const TGroupingDesc* row = FindGrouping(grouping))
        m_totals = row->MakeTotals(knownPeriod);
}

void TChartAccumulator::AddRun(std::span<const TStatSessionDesc> sessions, DateTime begin,
                               DateTime end) {
    if (m_totals)
        std::visit([&](auto& totals) { totals.AddRun(sessions, begin, end); }, *m_totals);
}

void TChartAccumulator::Finish(TChartSeries& series, const TReportPeriod& period, TMeasure measure,
                               const TLocaleFormat& locale) const {
    if (period.Begin > period.End) {
        series.Clear();
        return;
    }
    // An unknown grouping leaves the series as it is.
    if (m_totals)
        std::visit([&](const auto& totals) { totals.Finish(series, period, measure, locale); },
                   *m_totals);
}

void FillChartSeries(const TStatLog& log, TChartSeries& series, DateTime begin, DateTime end,
                     TGrouping grouping, TMeasure measure, const TLocaleFormat& locale) {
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
