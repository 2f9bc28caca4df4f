// Draws a chart into an SVG, PNG or PDF file with the window's own paint routine.
#pragma once

#include "charts/ChartPlan.h"
#include "time/LocaleFormat.h"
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
//
// The drawing lives in the module kChartImageModule beside the running program, loaded on the
// first call: every other run of the tool starts without Qt's GUI libraries, which take longer
// to load than a small log takes to read.
std::string WriteChartImage(const TChartImageRequest& request, const TStatLog& log,
                            const TLocaleFormat& locale);

// The drawing itself, inside the module.
std::string DrawChartImage(const TChartImageRequest& request, const TStatLog& log,
                           const TLocaleFormat& locale);

inline constexpr const char* kChartImageModule = "qelstat-report-images.so";
inline constexpr const char* kChartImageEntry = "qelstat_write_chart_image";
using TChartImageEntry = void (*)(const TChartImageRequest*, const TStatLog*, const TLocaleFormat*,
                                  std::string*);

} // namespace qel
