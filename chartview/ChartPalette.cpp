#include "chartview/ChartPalette.h"

#include "chartview/ColorContrast.h"
#include "chartview/HeatMapGeometry.h"

#include <QPalette>
#include <algorithm>

namespace qel {
namespace {

TRgb Rgb(const QColor& color) {
    return {color.red(), color.green(), color.blue()};
}

QColor Color(TRgb rgb) {
    return {rgb.R, rgb.G, rgb.B};
}

// The least blend toward white that gives both ramps' saturated ends the contrast of a mark
// against the panel; 0 on a panel they already stand out from.
double CellLift(TRgb panel) {
    double lift = 0.0;
    for (const QColor& end : {PositiveRamp(1.0), NegativeRamp(1.0)}) {
        const TRgb color = Rgb(end);
        if (ContrastRatio(color, panel) >= kMarkContrast || IsLight(panel))
            continue;
        double low = 0.0;
        double high = 1.0;
        for (int i = 0; i < 20; ++i) {
            const double middle = (low + high) / 2.0;
            if (ContrastRatio(Mix(color, {255, 255, 255}, middle), panel) >= kMarkContrast)
                high = middle;
            else
                low = middle;
        }
        // A hair more, for the channels' rounding.
        lift = std::max(lift, std::min(1.0, high + 2.0 / 255.0));
    }
    return lift;
}

} // namespace

TChartColors ChartColorsFor(const QPalette& palette) {
    const TRgb panel = Rgb(palette.color(QPalette::Active, QPalette::Base));
    // The paper's colours are made for white and keep their contrast there: a white panel
    // shows the chart exactly as it prints and saves.
    if (panel == TRgb{255, 255, 255} &&
        ContrastRatio(Rgb(palette.color(QPalette::Active, QPalette::Text)), panel) >= kTextContrast)
        return PaperColors();
    const TRgb text =
        WithContrast(Rgb(palette.color(QPalette::Active, QPalette::Text)), panel, kTextContrast);
    const bool light = IsLight(panel);
    TChartColors colors;
    colors.Panel = Color(panel);
    colors.Text = Color(text);
    // The paper's blue title where it reads, the palette's link colour otherwise.
    const TRgb title = ContrastRatio(Rgb(kTitleColor), panel) >= kTextContrast
                           ? Rgb(kTitleColor)
                           : Rgb(palette.color(QPalette::Active, QPalette::Link));
    colors.Title = Color(WithContrast(title, panel, kTextContrast));
    colors.Grid = Color(Mix(panel, text, light ? 0.12 : 0.22));
    colors.Axis = Color(WithContrast(Mix(panel, text, 0.45), panel, kMarkContrast));
    colors.LeftWall = Color(Mix(panel, text, 0.04));
    colors.Floor = Color(Mix(panel, text, 0.08));
    // The value labels' boxes: a tint of the paper's pale yellow on light panels, a lifted
    // panel on dark ones.
    const TRgb markFill = light ? TRgb{255, 253, 231} : Mix(panel, text, 0.12);
    colors.MarkFill = Color(markFill);
    colors.MarkBorder = Color(WithContrast(Mix(markFill, text, 0.4), markFill, kMarkContrast));
    colors.MarkText = Color(WithContrast(text, markFill, kTextContrast));
    colors.LegendBorder = colors.Axis;
    colors.SeriesContrast = kMarkContrast;
    colors.CellLift = CellLift(panel);
    return colors;
}

} // namespace qel
