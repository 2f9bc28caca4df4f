/*
 * Paints a chart model in a widget and lets the keyboard and the mouse read its points. Points()
 * lays the points out from the model and the widget's rectangle when first asked, and the focus
 * frame, the keys and the accessible objects share that copy until Changed() or a resize drops it.
 * A handled key ends in SetCurrentPoint(), which clamps the index, repaints the old and new
 * frames, then shows the tooltip and tells assistive technology.
 */
#include "chartview/Chart.h"

#include "chartview/ChartAccessible.h"
#include "chartview/ChartPainter.h"
#include "chartview/ChartPalette.h"
#include "chartview/ChartPoints.h"
#include "chartview/ChartToolTip.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

namespace qel {
namespace {

// The focus frame stands this far outside the current point.
constexpr int kFocusMargin = 2;

void InstallAccessibleFactory() {
    // Once for the program: Qt keeps the factories in a list of its own.
    static const bool installed = [] {
        QAccessible::installFactory(&TChartAccessible::Factory);
        return true;
    }();
    (void)installed;
}

} // namespace

TChart::TChart(QWidget* parent) : QWidget(parent) {
    InstallAccessibleFactory();
    // Qt no longer clears the background before paintEvent(), so PaintChart() has to cover the
    // whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

// Defined here because the header only forward-declares TChartPoints, and unique_ptr needs the
// complete type to delete it.
TChart::~TChart() = default;

// The old points go first, since the clamp below must count the new ones: with the current point
// at 9 and 5 points left it becomes 4, and with none left it becomes -1, no current point.
void TChart::Changed() {
    ForgetPoints();
    // The keyboard's place survives a reload; a chart with fewer points moves it to the last.
    if (m_current >= 0)
        m_current = Points().Count() - 1 < m_current ? Points().Count() - 1 : m_current;
    update();
    if (!QAccessible::isActive())
        return;
    // A screen reader reads the chart again: its name, its summary and its new children.
    if (auto* chart = dynamic_cast<TChartAccessible*>(QAccessible::queryAccessibleInterface(this)))
        chart->Reset();
    QAccessibleEvent name(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
    QAccessibleEvent description(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
    QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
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

// The reference lasts only until the next ForgetPoints(), so it must not be kept across Changed()
// or a resize. A model edited without Changed() is still answered from the old points.
const TChartPoints& TChart::Points() const {
    if (!m_points)
        m_points = std::make_unique<TChartPoints>(m_model, rect());
    return *m_points;
}

void TChart::ForgetPoints() {
    m_points.reset();
}

void TChart::SetCurrentPoint(int index) {
    const int count = Points().Count();
    if (count == 0)
        return;
    index = std::clamp(index, 0, count - 1);
    const QRect before = Points().Rect(m_current).toAlignedRect();
    m_current = index;
    // The pen is 2 wide and centred on a rectangle 2 outside the point, so the frame reaches 3
    // pixels out: the margin plus 1.
    update(
        before.adjusted(-kFocusMargin - 1, -kFocusMargin - 1, kFocusMargin + 1, kFocusMargin + 1));
    update(Points().Rect(m_current).toAlignedRect().adjusted(-kFocusMargin - 1, -kFocusMargin - 1,
                                                             kFocusMargin + 1, kFocusMargin + 1));
    ShowCurrentToolTip();
    TellCurrent();
}

void TChart::ShowCurrentToolTip() {
    if (m_current < 0 || !hasFocus())
        return;
    const QRect point = Points().Rect(m_current).toAlignedRect();
    QToolTip::showText(mapToGlobal(point.center()), Points().ToolTip(m_current), this, point);
}

void TChart::TellCurrent() const {
    if (m_current < 0 || !hasFocus() || !QAccessible::isActive())
        return;
    QAccessibleEvent focus(const_cast<TChart*>(this), QAccessible::Focus);
    // The child number is the point's index, the same number that TChartAccessible::child() takes.
    focus.setChild(m_current);
    QAccessible::updateAccessibility(&focus);
}

void TChart::keyPressEvent(QKeyEvent* event) {
    const TChartPoints& points = Points();
    const int count = points.Count();
    const int columns = points.HeatMap() ? std::max(1, points.Columns()) : count;
    const int current = m_current;
    // -2 marks a key that isn't handled. -1 can't, because End on an empty chart and Left from
    // point 0 of a plain chart both give -1; SetCurrentPoint() clamps the latter back to 0.
    int next = -2;
    switch (event->key()) {
    case Qt::Key_Right:
        next = current < 0 ? 0 : current + 1;
        if (points.HeatMap() && current >= 0 && current % columns == columns - 1)
            next = current; // the end of the row
        break;
    case Qt::Key_Left:
        next = current < 0 ? 0 : current - 1;
        if (points.HeatMap() && current >= 0 && current % columns == 0)
            next = current;
        break;
    // With 14 days, day 3 goes to day 10, while day 10 stays, as 17 is past the end.
    case Qt::Key_Down:
        if (points.Calendar()) // a week on, the same weekday
            next = current < 0 ? 0 : (current + 7 < count ? current + 7 : current);
        else if (points.HeatMap())
            next = current < 0 ? 0 : (current + columns < count ? current + columns : current);
        break;
    case Qt::Key_Up:
        if (points.Calendar())
            next = current < 0 ? 0 : (current >= 7 ? current - 7 : current);
        else if (points.HeatMap())
            next = current < 0 ? 0 : (current >= columns ? current - columns : current);
        break;
    case Qt::Key_Home:
        next = 0;
        break;
    case Qt::Key_End:
        next = count - 1;
        break;
    default:
        break;
    }
    // Up and Down on a chart that is neither calendar nor heat map, and keys with Ctrl or Alt, go
    // to the base class, which leaves them to the parent.
    if (next == -2 || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (count > 0)
        SetCurrentPoint(next);
}

void TChart::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (m_current >= 0) {
        // The frame is drawn only with the focus, so gaining it needs a repaint.
        update();
        ShowCurrentToolTip();
        TellCurrent();
    }
}

void TChart::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (m_current >= 0)
        update();
}

void TChart::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ForgetPoints();
}

void TChart::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        update();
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
    const TChartColors colors = ChartColorsFor(palette());
    PaintChart(painter, rect(), m_model, colors);
    // The current point's frame belongs to the screen: documents draw through PaintChart only.
    if (m_current >= 0 && hasFocus()) {
        const QRectF point = Points().Rect(m_current);
        painter.setRenderHint(QPainter::Antialiasing, false);
        // Without this, a brush left by PaintChart() would fill the point.
        painter.setBrush(Qt::NoBrush);
        // In the texts' colour: it keeps its contrast against the panel in every palette.
        painter.setPen(QPen(colors.Text, 2.0));
        painter.drawRect(point.adjusted(-kFocusMargin, -kFocusMargin, kFocusMargin, kFocusMargin));
    }
}

} // namespace qel
