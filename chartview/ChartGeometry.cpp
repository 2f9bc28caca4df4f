#include "chartview/ChartGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qel {

double RoundStep(double rawStep) {
    if (!(rawStep > 0.0) || !std::isfinite(rawStep))
        return 1.0;
    const double magnitude = std::pow(10.0, std::floor(std::log10(rawStep)));
    // A small tolerance keeps a raw step of exactly 2 or 5 (up to rounding) at that step.
    const double fraction = rawStep / magnitude * (1.0 - 1e-12);
    if (fraction <= 1.0)
        return magnitude;
    if (fraction <= 2.0)
        return 2.0 * magnitude;
    if (fraction <= 5.0)
        return 5.0 * magnitude;
    return 10.0 * magnitude;
}

TValueScale MakeValueScale(double minValue, double maxValue, int maxSteps) {
    double low = std::isfinite(minValue) ? std::min(minValue, 0.0) : 0.0;
    double high = std::isfinite(maxValue) ? std::max(maxValue, 0.0) : 0.0;
    if (high <= low)
        high = low + 1.0;
    const int steps = std::max(maxSteps, 1);
    double step = RoundStep((high - low) / steps);
    // Rounding the ends outward can need one step more than asked for; widen the step then.
    for (;;) {
        const double scaleMin = std::floor(low / step) * step;
        const double scaleMax = std::ceil(high / step) * step;
        if ((scaleMax - scaleMin) / step <= steps + 1e-9)
            return {scaleMin, scaleMax, step};
        step = RoundStep(step * 1.5);
    }
}

double TCategoryAxis::Spacing() const {
    if (Count <= 0)
        return Width;
    if (Slots)
        return Width / Count;
    return Count > 1 ? Width / (Count - 1) : Width;
}

double TCategoryAxis::X(double i) const {
    if (Slots)
        return Left + (i + 0.5) * Spacing();
    if (Count <= 1)
        return Left + Width / 2.0;
    return Left + i * Spacing();
}

int LabelStep(double spacing, double labelExtent, double gap) {
    if (!(spacing > 0.0))
        return 1;
    const double needed = std::ceil((labelExtent + gap) / spacing - 1e-9);
    return std::max(1, static_cast<int>(std::min(needed, 1e9)));
}

TPointLabelLayout LayoutPointLabels(double spacing, double labelWidth, double labelHeight,
                                    double gap) {
    if (labelWidth + gap <= spacing)
        return {false, 1};
    if (labelHeight + gap <= spacing)
        return {true, 1};
    return {false, LabelStep(spacing, labelWidth, gap)};
}

std::vector<TMergedPoint> MergePointsPerPixel(const std::vector<double>& values,
                                              const TCategoryAxis& axis) {
    std::vector<TMergedPoint> merged;
    const int count = static_cast<int>(values.size());
    merged.reserve(static_cast<std::size_t>(std::min<double>(count, axis.Width + 2.0)));
    double currentPixel = 0.0;
    for (int i = 0; i < count; ++i) {
        const double value = values[static_cast<std::size_t>(i)];
        const double pixel = std::floor(axis.X(i));
        if (!merged.empty() && pixel == currentPixel) {
            TMergedPoint& last = merged.back();
            last.Last = i;
            last.Min = std::min(last.Min, value);
            last.Max = std::max(last.Max, value);
            continue;
        }
        merged.push_back({i, i, value, value});
        currentPixel = pixel;
    }
    return merged;
}

TProjection MakeProjection(bool view3D, double depthPercent, double rotation, double elevation,
                           double zoomPercent, QSizeF plotArea) {
    if (!view3D)
        return {};
    const double side = std::max(0.0, std::min(plotArea.width(), plotArea.height()));
    const double toRadians = std::numbers::pi / 180.0;
    TProjection projection;
    projection.Depth = depthPercent / 100.0 * side * zoomPercent / 100.0;
    // Angles count down from 360: 345 turns the depth axis 15 degrees to the right and up.
    projection.Right = std::sin((360.0 - rotation) * toRadians);
    projection.Up = std::sin((360.0 - elevation) * toRadians);
    return projection;
}

QRectF FrontPlane(const QRectF& plotArea, const TProjection& projection) {
    const QPointF back = projection.Offset(1.0);
    return plotArea.adjusted(0.0, -back.y(), -back.x(), 0.0);
}

} // namespace qel
