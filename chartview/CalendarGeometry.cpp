/*
 * Works out where a calendar of seven-row blocks sits in a rectangle, and maps between cells and
 * pixels. LayoutCalendarGrid sets aside the widths of the labels and the bar, picks one
 * whole-pixel cell side that suits both width and height, then centres the blocks. CellRect and
 * CellAt work from the stored result alone.
 */
#include "chartview/CalendarGeometry.h"

#include <algorithm>
#include <cmath>

namespace qel {
namespace {

constexpr double kLabelGap = 6.0;
constexpr double kBarGap = 12.0;
constexpr double kBarWidth = 12.0;
constexpr double kTickGap = 5.0;
// A week's period still reads as days, not as tiles.
constexpr double kMaxCell = 64.0;
// Below this side the month names move from every block to the first.
constexpr double kMinCellWithMonths = 6.0;

} // namespace

QRectF TCalendarGeometry::CellRect(TCalendarCell cell) const {
    if (cell.Block < 0 || cell.Block >= static_cast<int>(BlockTops.size()))
        return {};
    return {Left + cell.Column * Cell,
            BlockTops[static_cast<std::size_t>(cell.Block)] + cell.Row * Cell, Cell, Cell};
}

std::optional<TCalendarCell> TCalendarGeometry::CellAt(QPointF point) const {
    // A geometry without a layout has Cell 0, refused here before the division below. The grid's
    // right edge belongs to no column.
    if (!(Cell > 0.0) || point.x() < Left || point.x() >= Left + Columns * Cell)
        return std::nullopt;
    const int column = static_cast<int>(std::floor((point.x() - Left) / Cell));
    for (std::size_t block = 0; block < BlockTops.size(); ++block) {
        const double top = BlockTops[block];
        // A point in the gap between blocks matches none. The clamp keeps the row within 0 to 6
        // should the division round up to 7.
        if (point.y() >= top && point.y() < top + 7.0 * Cell)
            return TCalendarCell{
                static_cast<int>(block), column,
                std::clamp(static_cast<int>(std::floor((point.y() - top) / Cell)), 0, 6)};
    }
    return std::nullopt;
}

TCalendarGeometry LayoutCalendarGrid(const QRectF& area, int blocks, int columns,
                                     const TCalendarTexts& texts) {
    TCalendarGeometry g;
    g.Blocks = std::max(blocks, 0);
    g.Columns = std::max(columns, 0);
    g.YearLabelLeft = area.left();
    g.DayLabelRight = area.left() + texts.YearLabelWidth + kLabelGap + texts.DayLabelWidth;
    const double gridLeft = g.DayLabelRight + kLabelGap;
    const double gridRight =
        area.right() - (kBarGap + kBarWidth + kTickGap + texts.ScaleLabelWidth);
    // Cell stays 0 and BlockTops empty, so CellAt finds nothing; going on would divide by zero and
    // read the back of an empty vector.
    if (g.Blocks == 0 || g.Columns == 0)
        return g;
    const double byWidth = (gridRight - gridLeft) / g.Columns;
    const auto byHeight = [&](bool monthsEveryBlock) {
        const double gap = monthsEveryBlock ? texts.TextHeight / 2.0 : 2.0;
        const double labels = monthsEveryBlock ? g.Blocks * texts.TextHeight : texts.TextHeight;
        return (area.height() - labels - (g.Blocks - 1) * gap) / (7.0 * g.Blocks);
    };
    double cell = std::min(byWidth, byHeight(true));
    // With ten blocks, a height of 500 and text 12 high, names over every block leave (500 - 120 -
    // 54) / 70 = 4.7 pixels, names over the first alone 6.7.
    if (cell < kMinCellWithMonths && g.Blocks > 1) {
        g.MonthLabelsEveryBlock = false;
        cell = std::min(byWidth, byHeight(false));
    }
    g.Cell = std::clamp(std::floor(cell), 1.0, kMaxCell);
    // The labels, the blocks and the bar stand in the middle of the width they leave.
    const double spare =
        std::floor(std::max(0.0, (gridRight - gridLeft - g.Columns * g.Cell) / 2.0));
    g.YearLabelLeft += spare;
    g.DayLabelRight += spare;
    g.Left = std::round(gridLeft + spare);
    // Whole gaps and labels, like the whole cell side, keep every block's top on a whole pixel
    // once the first is rounded.
    const double gap = g.MonthLabelsEveryBlock ? std::round(texts.TextHeight / 2.0) : 2.0;
    const double label = g.MonthLabelsEveryBlock ? std::round(texts.TextHeight) : 0.0;
    // The blocks stand in the middle of the height they leave.
    const double used = texts.TextHeight + g.Blocks * 7.0 * g.Cell + (g.Blocks - 1) * (gap + label);
    double top =
        std::round(area.top() + std::max(0.0, (area.height() - used) / 2.0) + texts.TextHeight);
    for (int block = 0; block < g.Blocks; ++block) {
        g.BlockTops.push_back(top);
        top += 7.0 * g.Cell + gap + label;
    }
    const double bottom = g.BlockTops.back() + 7.0 * g.Cell;
    const double barLeft = g.Left + g.Columns * g.Cell + kBarGap;
    // The bar spans the blocks, at least a few lines so that its numbers read.
    const double barTop = g.BlockTops.front();
    const double barBottom =
        std::min(area.bottom(), std::max(bottom, barTop + 4.0 * texts.TextHeight));
    g.ColorBar = QRectF(QPointF(barLeft, barTop), QPointF(barLeft + kBarWidth, barBottom));
    g.ScaleLabelLeft = g.ColorBar.right() + kTickGap;
    // Text 14 high on cells of 5 gives ceil(2.8) = 3, so rows 0, 3 and 6 get names that do not
    // overlap.
    g.DayLabelStep = std::clamp(static_cast<int>(std::ceil(texts.TextHeight / g.Cell)), 1, 7);
    return g;
}

} // namespace qel
