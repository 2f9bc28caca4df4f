/*
 * Joins the measure row's TitleName and the grouping row's TitleSuffix, which brings its own
 * leading space and so needs no separator.
 */
#include "charts/ChartTitle.h"

#include "charts/Groupings.h"
#include "measures/Measures.h"

namespace qel {

std::string ChartTitle(TMeasure measure, TGrouping grouping) {
    std::string title;
    if (const TMeasureDesc* row = FindMeasure(measure))
        title = row->TitleName;
    if (const TGroupingDesc* row = FindGrouping(grouping))
        title += row->TitleSuffix;
    return title;
}

} // namespace qel
