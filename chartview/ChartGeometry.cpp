#include "chartview/ChartGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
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

double TCategoryAxis::X(double i, double spacing) const {
    if (Slots)
        return Left + (i + 0.5) * spacing;
    if (Count <= 1)
        return Left + Width / 2.0;
    return Left + i * spacing;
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

namespace {

// Marks the first point of each run of equal heights whose neighbours are lower; a neighbour
// that is not a number counts as lower.
std::vector<unsigned char> Peaks(const std::vector<double>& heights) {
    const std::size_t count = heights.size();
    std::vector<unsigned char> peak(count, 0);
    for (std::size_t first = 0; first < count;) {
        std::size_t last = first;
        while (last + 1 < count && heights[last + 1] == heights[first])
            ++last;
        const bool lowerBefore = first == 0 || !(heights[first - 1] >= heights[first]);
        const bool lowerAfter = last + 1 == count || !(heights[last + 1] >= heights[first]);
        peak[first] = !std::isnan(heights[first]) && lowerBefore && lowerAfter;
        first = last + 1;
    }
    return peak;
}

// The end of the pixel column of point first: the first point after it whose position has
// another floor, or count. Positions grow with the index, so a column's points follow each
// other; the end is estimated from the spacing and then checked against the positions
// themselves, which costs a few positions per column instead of one per point.
std::size_t ColumnEnd(const TCategoryAxis& axis, double spacing, std::size_t first,
                      std::size_t count) {
    const double column = std::floor(axis.X(static_cast<double>(first), spacing));
    const double estimate = std::ceil((column + 1.0 - axis.X(0.0, spacing)) / spacing);
    std::size_t end = first + 1;
    if (estimate >= static_cast<double>(count))
        end = count;
    else if (estimate > static_cast<double>(end))
        end = static_cast<std::size_t>(estimate);
    while (end > first + 1 && std::floor(axis.X(static_cast<double>(end - 1), spacing)) != column)
        --end;
    while (end < count && std::floor(axis.X(static_cast<double>(end), spacing)) == column)
        ++end;
    return end;
}

} // namespace

std::vector<TMarkCandidate> MarkPriority(const std::vector<std::vector<double>>& heights,
                                         const TCategoryAxis& axis) {
    struct TRanked {
        double Height;
        std::uint32_t Series;
        std::uint32_t Point;
    };
    std::vector<TRanked> peaks;
    std::vector<TRanked> others;
    const double spacing = axis.Spacing();
    const bool thin = spacing < 1.0;
    for (std::size_t s = 0; s < heights.size(); ++s) {
        const std::vector<unsigned char> peak = Peaks(heights[s]);
        const auto count = static_cast<std::uint32_t>(heights[s].size());
        for (std::uint32_t i = 0; i < count;) {
            // The first of the best of a pixel column's points: peaks before the others, the
            // highest of these.
            std::uint32_t best = i;
            const auto next =
                thin ? static_cast<std::uint32_t>(ColumnEnd(axis, spacing, i, count)) : i + 1;
            for (std::uint32_t j = i + 1; j < next; ++j)
                if (peak[j] > peak[best] ||
                    (peak[j] == peak[best] && heights[s][j] > heights[s][best]))
                    best = j;
            // Heights that are not numbers go last: there is nothing worth a label there.
            const double height = std::isnan(heights[s][best])
                                      ? -std::numeric_limits<double>::infinity()
                                      : heights[s][best];
            (peak[best] ? peaks : others).push_back({height, static_cast<std::uint32_t>(s), best});
            i = next;
        }
    }
    // Higher first; equal heights in series and point order.
    const auto higher = [](const TRanked& a, const TRanked& b) {
        if (a.Height != b.Height)
            return a.Height > b.Height;
        return a.Series != b.Series ? a.Series < b.Series : a.Point < b.Point;
    };
    std::sort(peaks.begin(), peaks.end(), higher);
    std::sort(others.begin(), others.end(), higher);
    std::vector<TMarkCandidate> order;
    order.reserve(peaks.size() + others.size());
    for (const TRanked& r : peaks)
        order.push_back({r.Series, r.Point, true});
    for (const TRanked& r : others)
        order.push_back({r.Series, r.Point, false});
    return order;
}

std::vector<TMergedPoint> MergePointsPerPixel(const std::vector<double>& values,
                                              const TCategoryAxis& axis) {
    std::vector<TMergedPoint> merged;
    const int count = static_cast<int>(values.size());
    merged.reserve(static_cast<std::size_t>(std::min<double>(count, axis.Width + 2.0)));
    const double spacing = axis.Spacing();
    for (std::size_t first = 0; first < values.size();) {
        const std::size_t end = ColumnEnd(axis, spacing, first, values.size());
        TMergedPoint point{static_cast<int>(first), static_cast<int>(end - 1), values[first],
                           values[first]};
        for (std::size_t i = first + 1; i < end; ++i) {
            point.Min = std::min(point.Min, values[i]);
            point.Max = std::max(point.Max, values[i]);
        }
        merged.push_back(point);
        first = end;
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
