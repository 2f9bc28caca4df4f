#include "chartview/CalendarPainter.h"

#include "charts/ChartValueFormat.h"
#include "chartview/ChartGoal.h"
#include "chartview/ChartModel.h"
#include "chartview/HeatScaleBar.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace qel {
namespace {

// The cell labels' sizes, tried in turn, as on the heat map.
constexpr int kCellLabelPixels[] = {10, 9};
constexpr double kCellPadding = 2.0;

QString NameOf(const std::vector<std::string>& names, std::size_t index) {
    return index < names.size() ? Utf8(names[index]) : QString();
}

} // namespace

TCalendarView::TCalendarView(const QRect& rect, const TChartModel& chart,
                             const TChartColors& colors)
    : m_rect(rect), m_chart(chart), m_colors(colors), m_axisFont(AxisFont()) {
    const auto& points = chart.GridSeries().Points();
    std::vector<double> values;
    values.reserve(points.size());
    for (const auto& point : points)
        values.push_back(point.Value);
    m_days = LayoutCalendar(chart.PeriodBegin(), chart.PeriodEnd(), values);
    std::vector<double> shown;
    shown.reserve(values.size());
    for (std::size_t block = 0; block < m_days.Blocks.size(); ++block) {
        const auto& days = m_days.Blocks[block].Days;
        for (std::size_t i = 0; i < days.size(); ++i)
            if (days[i].InPeriod) {
                m_cells.push_back({static_cast<int>(block), static_cast<int>(i)});
                shown.push_back(days[i].Value);
            }
    }
    m_scale = THeatScale::Of(shown);
    ComputeLayout();
}

void TCalendarView::ComputeLayout() {
    const QFontMetricsF metrics(m_axisFont);
    TCalendarTexts texts;
    texts.TextHeight = metrics.height();
    for (const auto& block : m_days.Blocks)
        texts.YearLabelWidth =
            std::max(texts.YearLabelWidth, metrics.horizontalAdvance(QString::number(block.Year)));
    for (const std::string& name : m_chart.DayNames())
        texts.DayLabelWidth = std::max(texts.DayLabelWidth, metrics.horizontalAdvance(Utf8(name)));
    int columns = 0;
    for (const auto& block : m_days.Blocks)
        columns = std::max(columns, block.Columns);
    const QRectF area(
        QPointF(m_rect.left() + kMargin, TitleBottom(m_rect) + kMargin),
        QPointF(m_rect.right() + 1.0 - kMargin, m_rect.bottom() + 1.0 - kMargin / 2.0));
    const int blocks = static_cast<int>(m_days.Blocks.size());
    m_ticks = FitHeatScaleTicks(
        m_scale, texts.TextHeight,
        [this, &metrics](double value) { return metrics.horizontalAdvance(Text(value)); },
        [&](double labelWidth) {
            texts.ScaleLabelWidth = labelWidth;
            m_geometry = LayoutCalendarGrid(area, blocks, columns, texts);
            return m_geometry.ColorBar;
        });
}

QString TCalendarView::Text(double value) const {
    return QString::fromStdString(FormatChartValue(value, m_chart.NumberSymbols()));
}

const TCalendarDay& TCalendarView::Day(int day) const {
    const TDayRef& ref = m_cells[static_cast<std::size_t>(day)];
    return m_days.Blocks[static_cast<std::size_t>(ref.Block)]
        .Days[static_cast<std::size_t>(ref.Index)];
}

double TCalendarView::Value(int day) const {
    return day >= 0 && day < Count() ? Day(day).Value : 0.0;
}

QString TCalendarView::ValueText(int day) const {
    return day >= 0 && day < Count() ? Text(Day(day).Value) : QString();
}

std::optional<int> TCalendarView::DayAt(QPointF point) const {
    const auto cell = m_geometry.CellAt(point);
    if (!cell || m_cells.empty())
        return std::nullopt;
    const auto& days = m_days.Blocks[static_cast<std::size_t>(cell->Block)].Days;
    // A block's days run from January 1 in order: the cell's day is found from the first's.
    const TCalendarDay& first = days.front();
    const int index = (cell->Column * 7 + cell->Row) - (first.Column * 7 + first.Row);
    if (index < 0 || index >= static_cast<int>(days.size()) ||
        !days[static_cast<std::size_t>(index)].InPeriod)
        return std::nullopt;
    // The period's days before it: those of the blocks before and of this block before it.
    const auto found =
        std::lower_bound(m_cells.begin(), m_cells.end(), TDayRef{cell->Block, index},
                         [](const TDayRef& a, const TDayRef& b) {
                             return a.Block != b.Block ? a.Block < b.Block : a.Index < b.Index;
                         });
    if (found == m_cells.end() || found->Block != cell->Block || found->Index != index)
        return std::nullopt;
    return static_cast<int>(found - m_cells.begin());
}

QRectF TCalendarView::DayRect(int day) const {
    if (day < 0 || day >= Count())
        return {};
    const TCalendarDay& d = Day(day);
    return m_geometry.CellRect({m_cells[static_cast<std::size_t>(day)].Block, d.Column, d.Row});
}

QString TCalendarView::ToolTip(int day) const {
    if (day < 0 || day >= Count())
        return {};
    const TCalendarDay& d = Day(day);
    const CalendarDate date = DecodeDate(d.Date);
    return WithGoal(m_chart, day,
                    QCoreApplication::translate("ChartToolTip", "%1, %2 %3 %4: %5",
                                                "a calendar day: weekday, day, month, year, value")
                        .arg(NameOf(m_chart.DayNames(), static_cast<std::size_t>(d.Row)))
                        .arg(date.Day)
                        .arg(NameOf(m_chart.MonthNames(), date.Month - 1u))
                        .arg(date.Year)
                        .arg(Text(d.Value)));
}

void TCalendarView::Paint(QPainter& painter) const {
    painter.save();
    painter.setClipRect(m_rect);
    painter.fillRect(m_rect, m_colors.Panel);
    if (!m_cells.empty()) {
        DrawCells(painter);
        DrawLabels(painter);
        DrawHeatScaleBar(painter, m_geometry.ColorBar, m_scale, m_ticks, m_geometry.ScaleLabelLeft,
                         m_rect.right() + 1.0, m_axisFont, m_colors,
                         [this](double value) { return Text(value); });
        if (m_chart.GridSeries().MarksVisible())
            DrawCellLabels(painter);
    }
    DrawTitle(painter, m_rect, m_chart.Title(), m_colors.Title);
    painter.restore();
}

void TCalendarView::DrawCells(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing, false);
    QVector<QRectF> frames;
    frames.reserve(static_cast<qsizetype>(m_cells.size()));
    for (int day = 0; day < Count(); ++day) {
        const QRectF cell = DayRect(day);
        if (const auto color = m_scale.Color(Day(day).Value))
            painter.fillRect(cell, m_colors.Cell(*color));
        frames.append(cell);
    }
    // The frames keep the empty days visible as days; days outside the period have none.
    // Cells of a few pixels are all frame: they go without.
    if (m_geometry.Cell >= 4.0) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(m_colors.Grid, 0.0));
        painter.drawRects(frames);
    }
    DrawGoalOutlines(painter);
}

// A day that met the goal is outlined inside its cell, so that the neighbours' frames stay: an
// edge in the texts' colour with a dark (light) edge within it, so that it stands out from the
// panel and from a fill of any shade in every theme (MetDayEdges). Each edge is two pixels wide
// where the cell has room; a cell too small for both edges and some fill between them takes the
// edge that stands out more from its fill.
void TCalendarView::DrawGoalOutlines(QPainter& painter) const {
    if (!m_chart.Goal())
        return;
    const TMetDayEdges edges = MetDayEdges(m_colors);
    const double cell = m_geometry.Cell;
    const double width = cell >= 16.0 ? 2.0 : 1.0;
    const bool bothEdges = cell >= 4.0 * width + 1.0;
    const auto inset = [](const QRectF& rect, double by) {
        return rect.adjusted(by, by, -by, -by);
    };
    QVector<QRectF> outer;
    QVector<QRectF> inner;
    for (int day = 0; day < Count(); ++day) {
        if (GoalMarkOf(m_chart, day) != TGoalMark::Met)
            continue;
        const QRectF rect = DayRect(day);
        if (bothEdges) {
            outer.append(inset(rect, width / 2.0));
            inner.append(inset(rect, width * 1.5));
            continue;
        }
        // A met day has a value above 0, so it has a fill.
        const auto fill = m_scale.Color(Day(day).Value);
        const QColor colour = fill ? MetDayEdgeOn(edges, m_colors.Cell(*fill)) : edges.Outer;
        (colour == edges.Outer ? outer : inner).append(inset(rect, width / 2.0));
    }
    painter.setBrush(Qt::NoBrush);
    for (const auto& [rects, colour] : {std::pair{&outer, edges.Outer}, {&inner, edges.Inner}})
        if (!rects->isEmpty()) {
            painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter.drawRects(*rects);
        }
}

void TCalendarView::DrawLabels(QPainter& painter) const {
    painter.setFont(m_axisFont);
    painter.setPen(m_colors.Text);
    const QFontMetricsF metrics(m_axisFont);
    const double height = metrics.height();
    const double cell = m_geometry.Cell;
    double lastYearBottom = -std::numeric_limits<double>::infinity();
    for (std::size_t b = 0; b < m_days.Blocks.size(); ++b) {
        const auto& block = m_days.Blocks[b];
        const double top = m_geometry.BlockTops[b];
        // The year beside its block, at its top, when it does not run into the one above.
        if (top >= lastYearBottom) {
            painter.drawText(
                QRectF(m_geometry.YearLabelLeft, top, m_geometry.DayLabelRight, height),
                Qt::AlignLeft | Qt::AlignTop, QString::number(block.Year));
            lastYearBottom = top + height;
        }
        // A weekday every DayLabelStep rows: as many as there is room for, Monday first.
        for (int row = 0; row < 7; row += m_geometry.DayLabelStep) {
            const double middle = top + (row + 0.5) * cell;
            const QRectF box(QPointF(m_geometry.YearLabelLeft, middle - height / 2.0),
                             QPointF(m_geometry.DayLabelRight, middle + height / 2.0));
            painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter,
                             NameOf(m_chart.DayNames(), static_cast<std::size_t>(row)));
        }
        if (!m_geometry.MonthLabelsEveryBlock && b > 0)
            continue;
        // The month over the first week, begun before the block, gives way to the next.
        const bool begunBefore =
            !block.Days.empty() && DecodeDate(block.Days.front().Date).Day != 1;
        double lastRight = -std::numeric_limits<double>::infinity();
        for (std::size_t m = 0; m < block.Months.size(); ++m) {
            const TCalendarMonth& month = block.Months[m];
            const QString text = NameOf(m_chart.MonthNames(), month.Month - 1u);
            const double width = metrics.horizontalAdvance(text);
            const double left = m_geometry.Left + month.Column * cell;
            if (left < lastRight + 2.0)
                continue;
            if (m == 0 && begunBefore && block.Months.size() > 1 &&
                left + width + 2.0 > m_geometry.Left + block.Months[1].Column * cell)
                continue;
            painter.drawText(QRectF(left, top - height, width + 1.0, height),
                             Qt::AlignLeft | Qt::AlignBottom, text);
            lastRight = left + width;
        }
    }
}

void TCalendarView::DrawCellLabels(QPainter& painter) const {
    // Every value or none, as on the heat map; empty days stay empty.
    std::vector<QString> texts(m_cells.size());
    for (int day = 0; day < Count(); ++day)
        if (m_scale.Color(Day(day).Value))
            texts[static_cast<std::size_t>(day)] = Text(Day(day).Value);
    const double side = m_geometry.Cell;
    for (const int pixels : kCellLabelPixels) {
        const QFont font = ChartFont(pixels, false);
        const QFontMetricsF metrics(font);
        if (metrics.height() > side)
            continue;
        const bool all = std::all_of(texts.begin(), texts.end(), [&](const QString& text) {
            return text.isEmpty() || metrics.horizontalAdvance(text) + 2.0 * kCellPadding <= side;
        });
        if (!all)
            continue;
        painter.setFont(font);
        for (int day = 0; day < Count(); ++day) {
            const QString& text = texts[static_cast<std::size_t>(day)];
            if (text.isEmpty())
                continue;
            const QColor fill = m_colors.Cell(*m_scale.Color(Day(day).Value));
            painter.setPen(NeedsLightText(fill) ? kPanelColor : kTextColor);
            painter.drawText(DayRect(day), Qt::AlignCenter, text);
        }
        return;
    }
}

} // namespace qel
