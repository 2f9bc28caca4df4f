#include "charts/ChartAggregation.h"

namespace qel {

void FillChartSeries(const TStatLog& log, TChartSeries& series, DateTime begin, DateTime end,
                     unsigned grouping, int measure, const TLocaleFormat& locale) {
    if (begin > end) {
        series.Clear();
        return;
    }
    switch (grouping) {
    case GroupingDayOfWeek:
        FillByDayOfWeek(log, series, begin, end, measure, locale);
        break;
    case GroupingHourOfDay:
        FillByHourOfDay(log, series, begin, end, measure, locale);
        break;
    case GroupingMonthOfYear:
        FillByMonthOfYear(log, series, begin, end, measure, locale);
        break;
    case GroupingDayIncrement:
        FillByDayIncrement(log, series, begin, end, measure, locale);
        break;
    case GroupingWeekIncrement:
        FillByWeekIncrement(log, series, begin, end, measure, locale);
        break;
    case GroupingMonthIncrement:
        FillByMonthIncrement(log, series, begin, end, measure, locale);
        break;
    default: // an unknown grouping leaves the series as it is
        break;
    }
}

} // namespace qel
