/*
 * Draws a chart's grid series as a heat map and hands out the layout of that drawing for finding
 * cells. Both entry functions build a short-lived THeatMapPainter, whose constructor reads the
 * cell values, derives the colour scale from them and then fits the layout and the colour bar's
 * ticks to each other. The drawing methods are const and only read that state. Since painting and
 * hit testing go through the same constructor, they agree on the cells as long as they get the
 * same rect and chart.
 */
#include "chartview/HeatMapPainter.h"

#include "charts/ChartValueFormat.h"
#include "chartview/ChartModel.h"
#include "chartview/ChartStyle.h"
#include "chartview/HeatScaleBar.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QLinearGradient>
#include <QPainter>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace qel {
namespace {

// The cell labels' sizes, tried in turn; the smaller still reads on screen and on paper.
constexpr int kCellLabelPixels[] = {10, 9};
// Kept free on the left and right of a cell's text; the height is compared without it.
constexpr double kCellPadding = 2.0;
// The colour bar's numbers stand at least this many text lines apart, and are at most so many:
// a scale, not a ruler.

class THeatMapPainter {
public:
    // The layout does not depend on the colours, so a caller that only wants the layout can leave
    // them out. The initialisers build on each other: m_grid must stay declared before m_rows and
    // m_columns, and m_axisFont before m_axisMetrics.
    THeatMapPainter(const QRect& rect, const TChartModel& chart,
                    const TChartColors& colors = PaperColors())
        : m_rect(rect), m_chart(chart), m_colors(colors), m_grid(chart.GridSeries()),
          m_rows(static_cast<int>(m_grid.GridRows().size())),
          m_columns(static_cast<int>(m_grid.GridColumns().size())), m_axisFont(AxisFont()),
          m_axisMetrics(m_axisFont) {
        const std::size_t cells = static_cast<std::size_t>(m_rows) * m_columns;
        // The series may hold fewer or more points than the grid has cells. With 7 rows of 24
        // columns there are 168 cells: of 170 points the last two are ignored, and with 160 the
        // last eight cells stay 0.
        m_values.assign(cells, 0.0);
        const auto& points = m_grid.Points();
        for (std::size_t i = 0; i < std::min(cells, points.size()); ++i)
            m_values[i] = points[i].Value;
        // Must come before ComputeLayout, which measures the scale's numbers to place the colour
        // bar.
        m_scale = THeatScale::Of(m_values);
        ComputeLayout();
    }

    const THeatMapLayout& Layout() const { return m_layout; }
    void Paint(QPainter& painter) const;

private:
    void ComputeLayout();
    QString ValueText(double value) const {
        return QString::fromStdString(FormatChartValue(value, m_chart.NumberSymbols()));
    }
    // Row by row: with 24 columns, row 2, column 5 is m_values[53].
    double Value(int row, int column) const {
        return m_values[static_cast<std::size_t>(row) * m_columns + column];
    }
    void DrawCells(QPainter& painter) const;
    void DrawRowLabels(QPainter& painter) const;
    void DrawColumnLabels(QPainter& painter) const;
    void DrawColorBar(QPainter& painter) const;
    void DrawCellLabels(QPainter& painter) const;

    const QRect m_rect;
    // Held by reference, so the chart must outlive the painter.
    const TChartModel& m_chart;
    const TChartColors m_colors;
    const TChartSeriesModel& m_grid;
    const int m_rows;
    const int m_columns;
    const QFont m_axisFont;
    const QFontMetricsF m_axisMetrics;
    std::vector<double> m_values; // row by row; cells the series lacks are 0
    THeatScale m_scale;
    THeatMapLayout m_layout;
    // Set together with m_layout, whose bar height decides how many there are.
    std::vector<double> m_ticks;
};

// Measures the widest labels first, then lets FitHeatScaleTicks call the layout back, because the
// width of the bar's numbers and the height of the bar depend on each other.
void THeatMapPainter::ComputeLayout() {
    THeatMapTexts texts;
    texts.TextHeight = m_axisMetrics.height();
    for (const std::string& label : m_grid.GridRows())
        texts.RowLabelWidth =
            std::max(texts.RowLabelWidth, m_axisMetrics.horizontalAdvance(Utf8(label)));
    for (const std::string& label : m_grid.GridColumns())
        texts.ColumnLabelWidth =
            std::max(texts.ColumnLabelWidth, m_axisMetrics.horizontalAdvance(Utf8(label)));
    // QRect::right() and bottom() name the last pixel inside, so 1.0 is added to reach the edge: a
    // rect from 0 with width 400 has right() 399.
    const QRectF area(
        QPointF(m_rect.left() + kMargin, TitleBottom(m_rect) + kMargin),
        QPointF(m_rect.right() + 1.0 - kMargin, m_rect.bottom() + 1.0 - kMargin / 2.0));
    m_ticks = FitHeatScaleTicks(
        m_scale, texts.TextHeight,
        [this](double value) { return m_axisMetrics.horizontalAdvance(ValueText(value)); },
        [&](double labelWidth) {
            // Each call overwrites m_layout, so the layout of the last call is the one that stays.
            texts.ScaleLabelWidth = labelWidth;
            m_layout = LayoutHeatMap(area, m_rows, m_columns, texts);
            return m_layout.ColorBar;
        });
}

void THeatMapPainter::Paint(QPainter& painter) const {
    painter.save();
    painter.setClipRect(m_rect);
    painter.fillRect(m_rect, m_colors.Panel);
    // An empty grid leaves just the panel and the title. Otherwise the cells go first, since their
    // fills would cover the value texts.
    if (m_rows > 0 && m_columns > 0) {
        DrawCells(painter);
        DrawRowLabels(painter);
        DrawColumnLabels(painter);
        DrawColorBar(painter);
        if (m_grid.MarksVisible())
            DrawCellLabels(painter);
    }
    DrawTitle(painter, m_rect, m_chart.Title(), m_colors.Title);
    painter.restore();
}

void THeatMapPainter::DrawCells(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int row = 0; row < m_rows; ++row)
        for (int column = 0; column < m_columns; ++column)
            if (const auto color = m_scale.Color(Value(row, column)))
                painter.fillRect(m_layout.CellRect({row, column}), m_colors.Cell(*color));
    // The lines between the cells keep the empty ones visible as cells.
    QVector<QLineF> lines;
    // One line more than cells in each direction: 7 rows and 24 columns take 8 + 25 = 33 lines.
    lines.reserve(m_rows + m_columns + 2);
    const QRectF& grid = m_layout.Grid;
    for (int column = 0; column <= m_columns; ++column) {
        const double x = m_layout.ColumnEdge(column);
        lines.append(QLineF(x, grid.top(), x, grid.bottom()));
    }
    for (int row = 0; row <= m_rows; ++row) {
        const double y = m_layout.RowEdge(row);
        lines.append(QLineF(grid.left(), y, grid.right(), y));
    }
    // A pen of width 0 is cosmetic in Qt: one pixel wide at any scaling of the painter.
    painter.setPen(QPen(m_colors.Grid, 0.0));
    painter.drawLines(lines);
}

void THeatMapPainter::DrawRowLabels(QPainter& painter) const {
    painter.setFont(m_axisFont);
    painter.setPen(m_colors.Text);
    const QRectF& labels = m_layout.RowLabels;
    for (int row = 0; row < m_rows; row += m_layout.RowLabelStep) {
        const QRectF cell = m_layout.CellRect({row, 0});
        const QRectF box(QPointF(labels.left(), cell.top()),
                         QPointF(labels.right(), cell.bottom()));
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter,
                         Utf8(m_grid.GridRows()[static_cast<std::size_t>(row)]));
    }
}

void THeatMapPainter::DrawColumnLabels(QPainter& painter) const {
    painter.setFont(m_axisFont);
    painter.setPen(m_colors.Text);
    const double height = m_axisMetrics.height();
    // Lets the first label pass the overlap test wherever it stands.
    double lastRight = -std::numeric_limits<double>::infinity();
    for (int column = 0; column < m_columns; column += m_layout.ColumnLabelStep) {
        const QString text = Utf8(m_grid.GridColumns()[static_cast<std::size_t>(column)]);
        const double width = m_axisMetrics.horizontalAdvance(text);
        // The label is centred here and then pushed inside: in a panel from 0 to 399, a text 30
        // wide around 395 would start at 380 and is moved to 369. The inner max keeps the clamp's
        // upper bound from falling below its lower one when the text is wider than the panel.
        const double middle = m_layout.CellRect({0, column}).center().x();
        // Inside the panel, and never over the label before.
        const double left = std::clamp(middle - width / 2.0, static_cast<double>(m_rect.left()),
                                       std::max<double>(m_rect.left(), m_rect.right() - width));
        // A skipped label leaves lastRight alone, so the next one is compared with the last label
        // drawn.
        if (left < lastRight + 2.0)
            continue;
        painter.drawText(QRectF(left, m_layout.ColumnLabelTop, width + 1.0, height),
                         Qt::AlignLeft | Qt::AlignTop, text);
        lastRight = left + width;
    }
}

void THeatMapPainter::DrawColorBar(QPainter& painter) const {
    DrawHeatScaleBar(painter, m_layout.ColorBar, m_scale, m_ticks, m_layout.ScaleLabelLeft,
                     m_rect.right() + 1.0, m_axisFont, m_colors,
                     [this](double value) { return ValueText(value); });
}

void THeatMapPainter::DrawCellLabels(QPainter& painter) const {
    // Every value or none: a scattering of the values that happen to be short would read as if
    // those cells were special. The smaller size is tried when the first leaves one out.
    std::vector<QString> texts(m_values.size());
    // Cells without a colour, that is 0 or a value that is not finite, keep an empty text, which
    // the loops below take as nothing to measure or draw.
    for (std::size_t i = 0; i < m_values.size(); ++i)
        if (m_scale.Color(m_values[i]))
            texts[i] = ValueText(m_values[i]);
    const auto text = [&texts, this](int row, int column) -> const QString& {
        return texts[static_cast<std::size_t>(row) * m_columns + column];
    };
    for (const int pixels : kCellLabelPixels) {
        const QFont font = ChartFont(pixels, false);
        const QFontMetricsF metrics(font);
        bool all = true;
        // The first text that does not fit ends both loops. With a padding of 2, a cell 30 wide
        // takes a text of up to 26.
        for (int row = 0; row < m_rows && all; ++row)
            for (int column = 0; column < m_columns && all; ++column) {
                const QRectF cell = m_layout.CellRect({row, column});
                all = text(row, column).isEmpty() ||
                      (metrics.horizontalAdvance(text(row, column)) + 2.0 * kCellPadding <=
                           cell.width() &&
                       metrics.height() <= cell.height());
            }
        if (!all)
            continue;
        painter.setFont(font);
        for (int row = 0; row < m_rows; ++row)
            for (int column = 0; column < m_columns; ++column) {
                if (text(row, column).isEmpty())
                    continue; // empty cells stay empty
                // Color can be dereferenced unchecked because a text is filled in only where it
                // returned a colour.
                const QColor fill = m_colors.Cell(*m_scale.Color(Value(row, column)));
                // The cells' colours are the same on every panel, and so are their texts'.
                painter.setPen(NeedsLightText(fill) ? kPanelColor : kTextColor);
                painter.drawText(m_layout.CellRect({row, column}), Qt::AlignCenter,
                                 text(row, column));
            }
        // The first size that fits every text is the one used; when none does, the loop runs out
        // and no values are drawn.
        return;
    }
}

} // namespace

void PaintHeatMap(QPainter& painter, const QRect& rect, const TChartModel& chart,
                  const TChartColors& colors) {
    THeatMapPainter(rect, chart, colors).Paint(painter);
}

THeatMapLayout HeatMapLayoutFor(const QRect& rect, const TChartModel& chart) {
    // The layout is copied out before the temporary painter it belongs to is destroyed.
    return THeatMapPainter(rect, chart).Layout();
}

} // namespace qel
