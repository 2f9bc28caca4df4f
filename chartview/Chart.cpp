#include "chartview/Chart.h"

#include "chartview/ChartPainter.h"
#include "chartview/ChartToolTip.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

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

bool TChart::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString text = ChartToolTip(m_model, rect(), help->pos());
    if (text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), text, this);
    }
    return true;
}

void TChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintChart(painter, rect(), m_model);
}

} // namespace qel
