#include "chartview/Chart.h"

#include "chartview/ChartPainter.h"

#include <QPainter>

namespace qel {

TChart::TChart(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TChart::~TChart() = default;

void TChart::Changed() {
    update();
}

QSize TChart::ShownSize() const {
    // A widget that was neither shown nor sized still has Qt's placeholder size.
    if (isVisible() || testAttribute(Qt::WA_Resized))
        return size();
    return sizeHint();
}

QSize TChart::sizeHint() const {
    return {424, 270};
}

QSize TChart::minimumSizeHint() const {
    return {120, 30};
}

void TChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintChart(painter, rect(), m_model);
}

} // namespace qel
