// Placeholder until the chart component is drawn.
#include "charts/Chart.h"

#include <QPainter>

namespace qel {

TChartSeriesView::TChartSeriesView(Kind kind, QColor color, QString title, bool active,
                                   bool marksVisible, int arrowLength)
    : m_kind(kind), m_color(color), m_title(std::move(title)), m_active(active),
      m_marksVisible(marksVisible), m_arrowLength(arrowLength) {}

void TChartSeriesView::Clear() {
    m_points.clear();
    ++m_fillCount;
}
void TChartSeriesView::Reserve(std::size_t count) { m_points.reserve(count); }
void TChartSeriesView::Add(double value, std::string label, DateTime labelDate) {
    m_points.push_back({value, std::move(label), labelDate});
}

TChart::TChart(QWidget* parent)
    : QWidget(parent),
      m_column(TChartSeriesView::Kind::Column, Qt::red, QStringLiteral("Column"), true, true, 20),
      m_area(TChartSeriesView::Kind::Area, Qt::blue, QStringLiteral("Area"), false, true, 8),
      m_line(TChartSeriesView::Kind::Line, Qt::green, QStringLiteral("Line"), false, true, 8),
      m_area2(TChartSeriesView::Kind::Area, Qt::red, QStringLiteral("Area2"), false, false, 8),
      m_title(QStringLiteral("Title")) {}
TChart::~TChart() = default;

void TChart::SetView3D(bool on) { m_view3D = on; Changed(); }
void TChart::SetTitle(const QString& title) { m_title = title; Changed(); }
void TChart::SetLegendVisible(bool visible) { m_legendVisible = visible; Changed(); }
void TChart::SetMarksVisible(bool visible) {
    for (auto* s : {&m_column, &m_area, &m_line, &m_area2})
        s->SetMarksVisible(visible);
    Changed();
}
void TChart::paint(QPainter& painter, const QRect& rect) const {
    painter.fillRect(rect, Qt::white);
    painter.drawText(rect, Qt::AlignHCenter | Qt::AlignTop, m_title);
}
void TChart::Changed() { update(); }
void TChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, rect());
}

} // namespace qel
