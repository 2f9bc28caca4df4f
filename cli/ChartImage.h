// Draws a chart into an SVG, PNG or PDF file with the window's own paint routine.
#pragma once

#include "log/LocaleFormat.h"
#include "log/StatLog.h"
#include "report/ReportPeriod.h"

#include <string>

namespace qel {

struct TChartImageRequest {
    std::string OutputPath; // its extension (.svg, .png, .pdf) chooses the type
    int GraphKind = 0;      // 0 column, 1 area, 2 line
    bool View3D = true;
    bool ShowLabels = true;
    int Width = 800;
    int Height = 500;
    unsigned Grouping = 0;
    int Measure = 0;
    TReportPeriod Period;
};

// Returns an empty string on success, else a one-line message saying what went wrong.
std::string WriteChartImage(const TChartImageRequest& request, const TStatLog& log,
                            const TLocaleFormat& locale);

} // namespace qel
