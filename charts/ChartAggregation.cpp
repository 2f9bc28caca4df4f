// Placeholder until the aggregations are built.
#include "charts/ChartAggregation.h"

namespace qel {

void FillChartSeries(const TStatLog&, TChartSeries& series, DateTime begin, DateTime end,
                     unsigned, int, const TLocaleFormat&) {
    if (begin > end)
        series.Clear();
}

} // namespace qel
