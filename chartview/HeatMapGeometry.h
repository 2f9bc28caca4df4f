// The heat map's layout arithmetic: where the grid of cells, its row and column labels and the
// colour bar go, which column labels are drawn, the colour of a value and the cell under a
// point. Pure functions, so that the layout and the hit test can be checked without a window.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <optional>
#include <span>
#include <vector>

namespace qel {

struct TGridCell {
    int Row = 0;
    int Column = 0;
    bool operator==(const TGridCell&) const = default;
};

// The sizes of the texts around the grid, measured in the fonts they are drawn in.
struct THeatMapTexts {
    double RowLabelWidth = 0.0;    // the widest row label
    double ColumnLabelWidth = 0.0; // the widest column label
    double ScaleLabelWidth = 0.0;  // the widest number of the colour bar
    double TextHeight = 0.0;
};

struct THeatMapLayout {
    int Rows = 0;
    int Columns = 0;
    QRectF Grid;          // the cells, edge to edge
    QRectF RowLabels;     // left of the grid
    int RowLabelStep = 1; // a row label every this many rows, from the first
    double ColumnLabelTop = 0.0;
    int ColumnLabelStep = 1; // a column label every this many columns, from the first
    QRectF ColorBar;         // the colour strip, lowest value at the bottom
    double ScaleLabelLeft = 0.0;

    // Cell edges fall on whole pixels, so that neighbouring cells share their edges exactly.
    double ColumnEdge(int column) const;
    double RowEdge(int row) const;
    QRectF CellRect(TGridCell cell) const;
    // The cell under a point; none outside the grid.
    std::optional<TGridCell> CellAt(QPointF point) const;
};

// Lays out a grid of rows by columns in area (the chart's rectangle below its title): the row
// labels on the left, the column labels below, the colour bar and its numbers on the right.
THeatMapLayout LayoutHeatMap(const QRectF& area, int rows, int columns, const THeatMapTexts& texts);

// The smallest divisor of count that is at least minStep, so that the labels drawn repeat
// evenly (every hour, every 2nd, 3rd, 4th, 6th ... of 24); count itself when none is smaller.
int DividingStep(int count, int minStep);

// The values' range as the colours show it: from the lowest value (or 0) to the highest (or 0).
struct THeatScale {
    double Low = 0.0;
    double High = 0.0;

    static THeatScale Of(std::span<const double> values);

    // A cell's colour: positive values from a light tint (near 0) to a saturated red (High),
    // negative ones the same way in blue down to Low; none (the background) for 0 and for a
    // value that is not finite.
    std::optional<QColor> Color(double value) const;
    // The bar's position of a value: 0 at Low, 1 at High.
    double Position(double value) const;
    // Round numbers from Low to High for the colour bar, 0 among them, at most maxTicks + 1.
    std::vector<double> Ticks(int maxTicks) const;
};

// The two colour ramps, from their light end (0) to their saturated end (1).
QColor PositiveRamp(double t);
QColor NegativeRamp(double t);

// Whether a text on this colour reads better in white than in the dark text colour.
bool NeedsLightText(const QColor& fill);

} // namespace qel
