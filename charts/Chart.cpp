/*
 * Holds what a chart is drawn from: the points and settings of four series, the title and the
 * display flags. Code that fills a series clears it, reserves room and adds points; none of that
 * repaints, so Changed has to be called afterwards. The chart's own setters call it themselves. A
 * repaint arrives in paintEvent and goes through paint to PaintChart, which reads everything back
 * from the chart.
 */
#include "charts/Chart.h"

#include "charts/ChartPainter.h"

#include <QPainter>
#include <utility>

namespace qel {

TChartSeriesView::TChartSeriesView(Kind kind, QColor color, QString title, bool active,
                                   bool marksVisible, int arrowLength)
    : m_kind(kind), m_color(color), m_title(std::move(title)), m_active(active),
      m_marksVisible(marksVisible), m_arrowLength(arrowLength) {}

// Counts a refill even if no point follows, so emptying a series also raises the count.
void TChartSeriesView::Clear() {
    m_points.clear();
    ++m_fillCount;
}

void TChartSeriesView::Reserve(std::size_t count) {
    m_points.reserve(count);
}

void TChartSeriesView::Add(double value, std::string label, DateTime labelDate) {
    m_points.push_back({value, std::move(label), labelDate});
}

// The layout: only the columns active, every series but the second area with value labels.
// Green is the darker green of the classic sixteen colours, which reads better as a line.
TChart::TChart(QWidget* parent)
    : QWidget(parent), m_column(TChartSeriesView::Kind::Column, QColor(255, 0, 0),
                                QStringLiteral("Column"), true, true, 20),
      m_area(TChartSeriesView::Kind::Area, QColor(0, 0, 255), QStringLiteral("Area"), false, true,
             8),
      m_line(TChartSeriesView::Kind::Line, QColor(0, 128, 0), QStringLiteral("Line"), false, true,
             8),
      m_area2(TChartSeriesView::Kind::Area, QColor(255, 0, 0), QStringLiteral("Area2"), false,
              false, 8),
      m_title(QStringLiteral("Title")) {
    // Qt no longer erases the background before a paint event, so the drawing has to cover the
    // whole widget or old pixels stay visible.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TChart::~TChart() = default;

void TChart::SetView3D(bool on) {
    m_view3D = on;
    Changed();
}

void TChart::SetTitle(const QString& title) {
    m_title = title;
    Changed();
}

void TChart::SetLegendVisible(bool visible) {
    m_legendVisible = visible;
    Changed();
}

// Overrides the initial choice for the second area too, which starts without value labels.
void TChart::SetMarksVisible(bool visible) {
    for (TChartSeriesView* series : {&m_column, &m_area, &m_line, &m_area2})
        series->SetMarksVisible(visible);
    Changed();
}

void TChart::paint(QPainter& painter, const QRect& rect) const {
    PaintChart(painter, rect, *this);
}

QSize TChart::sizeHint() const {
    return {424, 270};
}

QSize TChart::minimumSizeHint() const {
    return {120, 30};
}

// update() only queues a paint event, and Qt merges several requests into one, so changing many
// settings in a row is cheap.
void TChart::Changed() {
    update();
}

void TChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, rect());
}

} // namespace qel
