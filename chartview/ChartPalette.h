// The chart's colours on screen, taken from a widget's palette: the panel is the palette's
// base, texts its text; the grid, axes, walls and value-label boxes are blends of the two; the
// title, the texts and the series keep the contrast WCAG 2.1 asks for against the panel (4.5:1
// for texts, 3:1 for marks), in light, dark and high-contrast palettes alike. A white panel
// takes the paper's colours, so that the chart shows as it prints.
#pragma once

#include "chartview/ChartStyle.h"

class QPalette;

namespace qel {

inline constexpr double kTextContrast = 4.5;
inline constexpr double kMarkContrast = 3.0;

TChartColors ChartColorsFor(const QPalette& palette);

} // namespace qel
