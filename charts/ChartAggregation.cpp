#include "charts/ChartAggregation.h"

#include "charts/Groupings.h"

namespace qel {

void FillChartSeries(const TStatLog& log, TChartSeries& series, DateTime begin, DateTime end,
                     TGrouping grouping, TMeasure measure, const TLocaleFormat& locale) {
    if (begin > end) {
        series.Clear();
        return;
    }
    if (const TGroupingDesc* row = FindGrouping(grouping))
        row->Fill(log, series, begin, end, measure, locale);
    // an unknown grouping leaves the series as it is
}

} // namespace qel
