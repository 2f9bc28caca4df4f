// The report tool's chart image drawn as the tool draws it: the plan's series filled from a
// store, handed as plain data to the image module beside the test programs.
#pragma once

#include "charts/ChartAggregation.h"
#include "charts/ChartPlan.h"
#include "chartview/ImageModuleClient.h"
#include "cli/ChartImageData.h"
#include "cli/ChartPoints.h"
#include "cli/ProgramFolder.h"
#include "log/StatLog.h"
#include "report/ReportPeriod.h"
#include "time/LocaleFormat.h"

#include <array>
#include <string>

namespace qel::test {

struct TToolImageRequest {
    std::string OutputPath; // its extension (.svg, .png, .pdf) chooses the type
    TChartChoices Choices;
    int Width = 800;
    int Height = 500;
    TReportPeriod Period;
};

inline std::string WriteToolImage(const TToolImageRequest& request, const TStatLog& log,
                                  const TLocaleFormat& locale) {
    const TChartPlan plan = PlanChart(request.Choices);
    std::array<TChartPoints, kSeriesSlots> series;
    for (std::size_t slot = 0; slot < kSeriesSlots; ++slot)
        if (plan.Series[slot].Active)
            FillChartSeries(log, series[slot], request.Period.Begin, request.Period.End,
                            plan.Grouping, plan.Series[slot].Measure, locale);
    const TChartImageData data(plan, series, locale.NumberSymbols(), request.Width, request.Height,
                               request.OutputPath);
    return WriteChartImage(data.Chart(), ProgramFolder());
}

} // namespace qel::test
