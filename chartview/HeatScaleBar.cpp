/*
 * Chooses the numbers of a heat scale's colour bar and draws the bar with them. Fitting runs
 * first, while the caller lays out its chart, and drawing later takes the ticks and the bar that
 * came out of it. Both work through the caller's functions for measuring, layout and number text,
 * so nothing here depends on the kind of chart around the bar.
 */
#include "chartview/HeatScaleBar.h"

#include "chartview/ChartStyle.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace qel {
namespace {

constexpr double kTickLength = 3.0;
constexpr double kTickSpacingLines = 3.0;
constexpr int kMaxTicks = 10;

} // namespace

std::vector<double> FitHeatScaleTicks(const THeatScale& scale, double textHeight,
                                      const std::function<double(double value)>& textWidth,
                                      const std::function<QRectF(double labelWidth)>& layout) {
    double labelWidth = std::max(textWidth(scale.Low), textWidth(scale.High));
    std::vector<double> ticks;
    for (int round = 0; round < 2; ++round) {
        const QRectF bar = layout(labelWidth);
        // A bar 200 high with text 14 high gives 200 / 42, cut to 4; one 500 high gives 11, held
        // to 10. textHeight must be above 0.
        const int maxTicks = std::clamp(
            static_cast<int>(bar.height() / (textHeight * kTickSpacingLines)), 1, kMaxTicks);
        ticks = scale.Ticks(maxTicks);
        double widest = 0.0;
        for (const double tick : ticks)
            widest = std::max(widest, textWidth(tick));
        // The layout just made already reserved exactly this width, so a second round would change
        // nothing.
        if (widest == labelWidth)
            break;
        labelWidth = widest;
    }
    return ticks;
}

void DrawHeatScaleBar(QPainter& painter, const QRectF& bar, const THeatScale& scale,
                      std::span<const double> ticks, double labelLeft, double right,
                      const QFont& font, const TChartColors& colors,
                      const std::function<QString(double)>& valueText) {
    // Painter coordinates grow downwards, hence the subtraction from the bottom.
    const auto valueY = [&](double value) {
        return bar.bottom() - scale.Position(value) * bar.height();
    };
    // Bottom (Low) to top (High): the blue ramp from its saturated end to its light end at 0,
    // then the red ramp from its light end to its saturated end.
    QLinearGradient gradient(bar.bottomLeft(), bar.topLeft());
    constexpr int kSteps = 8;
    const double zero = scale.Position(0.0);
    if (scale.Low < 0.0) {
        // From t = 1 at Low to t = 0 at zero: with Low at -4, the stop for t = 0.5 sits at the
        // position of -2.
        for (int i = kSteps; i >= 0; --i) {
            const double t = static_cast<double>(i) / kSteps;
            gradient.setColorAt(scale.Position(t * scale.Low), colors.Cell(NegativeRamp(t)));
        }
    }
    if (scale.High > 0.0) {
        // Where the two ramps meet, the red one starts a hair above zero.
        const double start = scale.Low < 0.0 ? std::nextafter(zero, 1.0) : zero;
        // QGradient replaces a stop set at a position already taken, so at exactly zero this would
        // wipe out the light end of the blue ramp.
        gradient.setColorAt(start, colors.Cell(PositiveRamp(0.0)));
        for (int i = 1; i <= kSteps; ++i) {
            const double t = static_cast<double>(i) / kSteps;
            gradient.setColorAt(scale.Position(t * scale.High), colors.Cell(PositiveRamp(t)));
        }
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(colors.Axis, 0.0));
    // With both ends 0 the gradient has no stops, and Qt would fill it from black to white.
    if (scale.Low < 0.0 || scale.High > 0.0)
        painter.setBrush(gradient);
    else
        painter.setBrush(Qt::NoBrush);
    painter.drawRect(bar);

    painter.setFont(font);
    const double height = QFontMetricsF(font).height();
    for (const double tick : ticks) {
        const double y = valueY(tick);
        // Set again for each tick, since the number before it left the text colour in the pen.
        painter.setPen(QPen(colors.Axis, 0.0));
        painter.drawLine(QPointF(bar.right(), y), QPointF(bar.right() + kTickLength, y));
        painter.setPen(colors.Text);
        painter.drawText(QRectF(labelLeft, y - height / 2.0, right - labelLeft, height),
                         Qt::AlignLeft | Qt::AlignVCenter, valueText(tick));
    }
}

} // namespace qel
