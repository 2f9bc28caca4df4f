// The aggregation of a period's sessions into chart points, one set of totals per grouping
// (Groupings.h, GroupingTotals.h): from the store in one pass, or from sessions handed on a run
// at a time while a log is read.
#pragma once

#include "charts/ChartCodes.h"
#include "charts/ChartSeries.h"
#include "charts/GroupingTotals.h"
#include "log/DateTime.h"
#include "log/LocaleFormat.h"
#include "log/StatLog.h"
#include "report/ReportPeriod.h"

#include <optional>
#include <span>

namespace qel {

// Replaces the series' points with one point per bucket of the grouping for the sessions
// whose Begin lies in [begin, end). A begin after the end empties the series; an unknown
// grouping leaves it untouched. One pass over the store; the series is cleared only after it.
// Times are shown in hours, counts as counts; a measure code no caller passes shows 0.
void FillChartSeries(const TStatLog& log, TChartSeries& series, DateTime begin, DateTime end,
                     TGrouping grouping, TMeasure measure, const TLocaleFormat& locale);

// The same points built from sessions handed on a run at a time, in store order, by a caller
// that may learn the period's begin only after the last of them (see TIncrementTotals).
class TChartAccumulator {
public:
    TChartAccumulator(TGrouping grouping, const std::optional<TReportPeriod>& knownPeriod);

    // Adds the sessions of the run whose Begin lies in [begin, end).
    void AddRun(std::span<const TStatSessionDesc> sessions, DateTime begin, DateTime end);
    // Writes the points for the period as FillChartSeries does.
    void Finish(TChartSeries& series, const TReportPeriod& period, TMeasure measure,
                const TLocaleFormat& locale) const;

private:
    std::optional<TGroupingTotals> m_totals; // none for an unknown grouping
};

} // namespace qel
