/*
 * Works out where the heat map's grid, labels and colour bar go, which cell a position falls in,
 * and which colour a value gets. LayoutHeatMap fills the layout from the measured texts; CellRect
 * and CellAt both rest on ColumnEdge and RowEdge, so the drawn cells and the hit cells share their
 * borders. THeatScale::Of gathers the range of the values, which Color, Position and Ticks then
 * read.
 */
#include "chartview/HeatMapGeometry.h"

#include "chartview/ChartGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace qel {

namespace {

constexpr double kRowLabelGap = 6.0;
constexpr double kColumnLabelGap = 4.0;
constexpr double kColumnLabelSpace = 4.0; // between neighbouring column labels
constexpr double kBarGap = 12.0;
constexpr double kBarWidth = 12.0;
constexpr double kTickGap = 5.0;

// Interpolate needs the stops of a ramp in rising order from 0 to 1 with no two alike, as it
// divides by the distance between neighbours.
struct TStop {
    double At = 0.0;
    QColor Color;
};

// Sequential ramps that stay distinct from a white background at their light end.
constexpr std::array<TStop, 5> kReds = {{{0.0, QColor(254, 229, 217)},
                                         {0.25, QColor(252, 174, 145)},
                                         {0.5, QColor(251, 106, 74)},
                                         {0.75, QColor(222, 45, 38)},
                                         {1.0, QColor(165, 15, 21)}}};
constexpr std::array<TStop, 5> kBlues = {{{0.0, QColor(222, 235, 247)},
                                          {0.25, QColor(158, 202, 225)},
                                          {0.5, QColor(107, 174, 214)},
                                          {0.75, QColor(49, 130, 189)},
                                          {1.0, QColor(8, 81, 156)}}};

// Finds the pair of stops around t and blends them; a t that isn't finite counts as 0. In kReds,
// 0.6 falls between 0.5 and 0.75, so f is 0.4 and red becomes 251 - 29 * 0.4, rounded to 239.
QColor Interpolate(const std::array<TStop, 5>& stops, double t) {
    t = std::clamp(std::isfinite(t) ? t : 0.0, 0.0, 1.0);
    std::size_t i = 1;
    while (i + 1 < stops.size() && t > stops[i].At)
        ++i;
    const TStop& a = stops[i - 1];
    const TStop& b = stops[i];
    const double f = (t - a.At) / (b.At - a.At);
    const auto mix = [f](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * f)); };
    return {mix(a.Color.red(), b.Color.red()), mix(a.Color.green(), b.Color.green()),
            mix(a.Color.blue(), b.Color.blue())};
}

} // namespace

// Rounding the edges instead of the cell width leaves no gaps and adds up to the full width: 100
// pixels in 3 columns have edges at 0, 33, 67 and 100. The edge after the last column is the
// grid's right side.
double THeatMapLayout::ColumnEdge(int column) const {
    if (Columns <= 0)
        return Grid.left();
    return Grid.left() + std::round(column * Grid.width() / Columns);
}

double THeatMapLayout::RowEdge(int row) const {
    if (Rows <= 0)
        return Grid.top();
    return Grid.top() + std::round(row * Grid.height() / Rows);
}

QRectF THeatMapLayout::CellRect(TGridCell cell) const {
    return QRectF(QPointF(ColumnEdge(cell.Column), RowEdge(cell.Row)),
                  QPointF(ColumnEdge(cell.Column + 1), RowEdge(cell.Row + 1)));
}

std::optional<TGridCell> THeatMapLayout::CellAt(QPointF point) const {
    // The right and bottom borders belong to no cell. The comparison is negated as a whole so that
    // a NaN coordinate is turned away too.
    if (Rows <= 0 || Columns <= 0 ||
        !(point.x() >= Grid.left() && point.x() < Grid.right() && point.y() >= Grid.top() &&
          point.y() < Grid.bottom()))
        return std::nullopt;
    // The even split first, then the rounded edges decide.
    const auto index = [](double offset, double extent, int count, auto edge) {
        // With 100 pixels in 3 columns, an offset of 66.8 first gives index 2, but that column
        // starts at 67, so the loop steps back to 1.
        int i = std::clamp(static_cast<int>(offset / extent * count), 0, count - 1);
        while (i > 0 && offset < edge(i))
            --i;
        while (i + 1 < count && offset >= edge(i + 1))
            ++i;
        return i;
    };
    const int column = index(point.x() - Grid.left(), Grid.width(), Columns,
                             [this](int c) { return ColumnEdge(c) - Grid.left(); });
    const int row = index(point.y() - Grid.top(), Grid.height(), Rows,
                          [this](int r) { return RowEdge(r) - Grid.top(); });
    return TGridCell{row, column};
}

// The widths of the labels and the bar are taken off the sides and the grid gets what remains. Its
// sides are rounded to whole pixels, which the rounding in ColumnEdge and RowEdge relies on to
// meet them exactly.
THeatMapLayout LayoutHeatMap(const QRectF& area, int rows, int columns,
                             const THeatMapTexts& texts) {
    THeatMapLayout layout;
    layout.Rows = std::max(rows, 0);
    layout.Columns = std::max(columns, 0);
    // The colour bar's highest and lowest numbers stand half a line beyond its ends.
    const double half = texts.TextHeight / 2.0;
    const double left = std::round(area.left() + texts.RowLabelWidth + kRowLabelGap);
    const double right =
        std::round(area.right() - texts.ScaleLabelWidth - kTickGap - kBarWidth - kBarGap);
    const double top = std::round(area.top() + half);
    const double bottom = std::round(area.bottom() - texts.TextHeight - kColumnLabelGap);
    // The grid keeps at least one pixel each way, so an area too small for its labels can't turn
    // it inside out.
    layout.Grid = QRectF(QPointF(left, top),
                         QPointF(std::max(left + 1.0, right), std::max(top + 1.0, bottom)));
    layout.RowLabels = QRectF(QPointF(area.left(), layout.Grid.top()),
                              QPointF(layout.Grid.left() - kRowLabelGap, layout.Grid.bottom()));
    if (layout.Rows > 0)
        layout.RowLabelStep = LabelStep(layout.Grid.height() / layout.Rows, texts.TextHeight, 0.0);
    layout.ColumnLabelTop = layout.Grid.bottom() + kColumnLabelGap;
    if (layout.Columns > 0) {
        const double spacing = layout.Grid.width() / layout.Columns;
        // The step is raised to a divisor of the column count, so the labels split the columns
        // into equal groups.
        layout.ColumnLabelStep = DividingStep(
            layout.Columns, LabelStep(spacing, texts.ColumnLabelWidth, kColumnLabelSpace));
    }
    layout.ColorBar =
        QRectF(layout.Grid.right() + kBarGap, layout.Grid.top(), kBarWidth, layout.Grid.height());
    layout.ScaleLabelLeft = layout.ColorBar.right() + kTickGap;
    return layout;
}

// The smallest divisor of count that is at least minStep: 24 and 5 give 6. If there is none below
// count, count itself is returned, which leaves one label; 7 and 2 give 7. The result is at least
// 1, even for a count of 0.
int DividingStep(int count, int minStep) {
    for (int step = std::max(minStep, 1); step < count; ++step)
        if (count % step == 0)
            return step;
    return std::max(count, 1);
}

THeatScale THeatScale::Of(std::span<const double> values) {
    THeatScale scale;
    for (const double v : values) {
        // A single NaN or infinity would otherwise spoil the range for all the other cells.
        if (!std::isfinite(v))
            continue;
        scale.Low = std::min(scale.Low, v);
        scale.High = std::max(scale.High, v);
    }
    return scale;
}

// Each sign is measured against its own end of the range: with Low -2 and High 10, the value 2
// gets 0.2 of the red ramp while -2 gets the full blue. Zero and values that aren't finite have no
// colour, which the caller has to handle.
std::optional<QColor> THeatScale::Color(double value) const {
    if (!std::isfinite(value) || value == 0.0)
        return std::nullopt;
    if (value > 0.0)
        return PositiveRamp(value / High);
    return NegativeRamp(value / Low);
}

// Runs evenly over the whole span, unlike Color: with Low -2 and High 10, zero lies at 2 / 12 of
// the bar.
double THeatScale::Position(double value) const {
    const double span = High - Low;
    if (!(span > 0.0))
        return 0.0;
    return std::clamp((value - Low) / span, 0.0, 1.0);
}

// The ticks are whole multiples of a round step, so 0 is among them whenever the range holds it. A
// range without extent gives a lone 0.
std::vector<double> THeatScale::Ticks(int maxTicks) const {
    const double span = High - Low;
    if (!(span > 0.0) || !std::isfinite(span))
        return {0.0};
    double step = RoundStep(span / std::max(maxTicks, 1));
    // A step beyond both ends would leave 0 alone on the bar: the largest round step that
    // reaches the farther end instead.
    const double reach = std::max(High, -Low);
    // For a range of -3 to 3 and a step of 10, the reach is 3 and its magnitude 1, so the step
    // becomes 2 and the ticks are -2, 0 and 2. The reach is above 0 here because the span is, so
    // its logarithm exists.
    if (step > reach) {
        const double magnitude = std::pow(10.0, std::floor(std::log10(reach)));
        step = reach >= 5.0 * magnitude   ? 5.0 * magnitude
               : reach >= 2.0 * magnitude ? 2.0 * magnitude
                                          : magnitude;
    }
    // The small tolerance keeps a tick that falls on an end of the range: 0.3 / 0.1 comes out just
    // under 3 and would lose its last tick.
    const auto first = static_cast<long long>(std::ceil(Low / step - 1e-9));
    const auto last = static_cast<long long>(std::floor(High / step + 1e-9));
    std::vector<double> ticks;
    ticks.reserve(static_cast<std::size_t>(std::max(0LL, last - first + 1)));
    for (long long k = first; k <= last; ++k)
        ticks.push_back(static_cast<double>(k) * step);
    return ticks;
}

QColor PositiveRamp(double t) {
    return Interpolate(kReds, t);
}

QColor NegativeRamp(double t) {
    return Interpolate(kBlues, t);
}

// Weighs the channels by how bright they look. The darkest red comes to about 60 and takes light
// text; the palest, about 235, takes dark text.
bool NeedsLightText(const QColor& fill) {
    const double luminance = 0.299 * fill.red() + 0.587 * fill.green() + 0.114 * fill.blue();
    return luminance < 150.0;
}

} // namespace qel
