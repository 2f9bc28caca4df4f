// The report tool's chart image drawn as the tool draws it: the plan's series filled from a
// store, handed as plain data to the image module beside the test programs.
#pragma once

#include "charts/ChartAggregation.h"
#include "charts/ChartPlan.h"
#include "charts/FilledChart.h"
#include "chartview/ImageModuleClient.h"
#include "cli/ChartImageData.h"
#include "cli/ToolMessages.h"
#include "log/StatLog.h"
#include "posix/ProgramFolder.h"
#include "report/ReportPeriod.h"
#include "time/LocaleFormat.h"

#include <cstdio>
#include <optional>
#include <span>
#include <string>

namespace qel::test {

struct TToolImageRequest {
    std::string OutputPath; // its extension (.svg, .png, .pdf) chooses the type
    TChartChoices Choices;
    int Width = 800;
    int Height = 500;
    TReportPeriod Period;
    DateTime Today = EncodeDate(9999, 12, 31); // by default the trend runs over every point
};

inline std::string WriteToolImage(const TToolImageRequest& request, const TStatLog& log,
                                  const TLocaleFormat& locale) {
    const TChartPlan plan = PlanChart(request.Choices);
    const TReportPeriod& period = request.Period;
    const std::optional<TFilledChart> filled =
        FillChart(plan, period.Begin, period.End, request.Today, locale,
                  [&](std::span<const TSeriesFill> series) {
                      for (const TSeriesFill& fill : series)
                          FillChartSeries(log, *fill.Series, period.Begin, period.End,
                                          plan.Grouping, fill.Measure, locale);
                  });
    if (!filled)
        return "unknown grouping";
    const TChartImageData data(plan, *filled, locale.NumberSymbols(), request.Width, request.Height,
                               request.OutputPath);
    // The tool's English message, empty when the image was written.
    return TToolMessages(stderr, nullptr).ImageLine(WriteChartImage(data.Chart(), ProgramFolder()));
}

} // namespace qel::test
