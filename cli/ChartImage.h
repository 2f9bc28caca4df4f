// Draws a chart into an SVG, PNG or PDF file with the window's own paint routine.
#pragma once

#include "charts/ChartPlan.h"
#include "log/LocaleFormat.h"
#include "log/StatLog.h"
#include "report/ReportPeriod.h"

#include <string>

namespace qel {

struct TChartImageRequest {
    std::string OutputPath; // its extension (.svg, .png, .pdf) chooses the type
    TChartChoices Choices;
    int Width = 800;
    int Height = 500;
    TReportPeriod Period;
};

// Returns an empty string on success, else a one-line message saying what went wrong. Without
// a running application it brings up an offscreen one of its own for the drawing.
std::string WriteChartImage(const TChartImageRequest& request, const TStatLog& log,
                            const TLocaleFormat& locale);

} // namespace qel
