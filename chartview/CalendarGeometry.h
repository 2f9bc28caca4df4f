// The calendar chart's layout arithmetic: where each year's block of square day cells, its year
// and weekday labels, the month names and the colour bar go, and the cell under a point. Pure
// functions, so that the layout and the hit test can be checked without a window.
#pragma once

#include <QPointF>
#include <QRectF>
#include <optional>
#include <vector>

namespace qel {

struct TCalendarCell {
    int Block = 0;
    int Column = 0;
    int Row = 0;
    bool operator==(const TCalendarCell&) const = default;
};

// The sizes of the texts around the blocks, measured in the fonts they are drawn in.
struct TCalendarTexts {
    double YearLabelWidth = 0.0;
    double DayLabelWidth = 0.0;
    double ScaleLabelWidth = 0.0;
    double TextHeight = 0.0;
};

struct TCalendarGeometry {
    int Blocks = 0;
    int Columns = 0;   // the widest block's weeks
    double Cell = 0.0; // a day's side, whole pixels
    double Left = 0.0; // the first week's left edge
    double YearLabelLeft = 0.0;
    double DayLabelRight = 0.0;
    int DayLabelStep = 1; // a weekday label every this many rows, from Monday
    // The months' names above every block, or above the first only when the blocks are many.
    bool MonthLabelsEveryBlock = true;
    std::vector<double> BlockTops; // row 0 of each block
    QRectF ColorBar;
    double ScaleLabelLeft = 0.0;

    QRectF CellRect(TCalendarCell cell) const;
    // The cell under a point: within a block's seven rows and the widest block's weeks.
    std::optional<TCalendarCell> CellAt(QPointF point) const;
};

// Lays out blocks of seven rows by columns weeks in area (the chart's rectangle below its
// title): the years and weekday names on the left, the month names above, the colour bar and
// its numbers on the right, all of it in the middle of the area. Cells take as much of the area
// as the blocks leave them (up to a limit), and shrink as the blocks and weeks grow in number,
// down to a pixel.
TCalendarGeometry LayoutCalendarGrid(const QRectF& area, int blocks, int columns,
                                     const TCalendarTexts& texts);

} // namespace qel
