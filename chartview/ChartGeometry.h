// The chart's layout arithmetic: the value scale, where points sit along the bottom axis, how
// many labels fit and which value labels come first, the merging of points thinner than a pixel and
// the oblique 3D projection. Pure functions, so that the layout can be checked without a window.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <cmath>
#include <cstddef>
#include <vector>

namespace qel {

// The value axis: from Min to Max in round steps; Min and Max are multiples of Step.
struct TValueScale {
    double Min = 0.0;
    double Max = 1.0;
    double Step = 1.0;

    // The ticks from Min to Max, counted rather than summed so that no error accumulates.
    int TickCount() const { return static_cast<int>(std::lround((Max - Min) / Step)) + 1; }
    double Tick(int i) const { return Min + i * Step; }
};

// The smallest round step (1, 2 or 5 times a power of ten) not below rawStep (> 0).
double RoundStep(double rawStep);

// A scale that covers 0 and [minValue, maxValue] in at most maxSteps round steps (at least
// one). An empty or zero range gives 0 to 1; values that are not finite are ignored.
TValueScale MakeValueScale(double minValue, double maxValue, int maxSteps);

// Maps values to the vertical pixel position between the plot's bottom and top edges.
struct TValueAxis {
    TValueScale Scale;
    double Top = 0.0;
    double Bottom = 0.0;

    double Y(double value) const {
        const double span = Scale.Max - Scale.Min;
        return Bottom - (value - Scale.Min) / span * (Bottom - Top);
    }
};

// Where the points sit along the bottom axis. Columns take one slot each and stand in its
// middle; areas and lines run from the left edge to the right edge.
struct TCategoryAxis {
    double Left = 0.0;
    double Width = 0.0;
    int Count = 0;
    bool Slots = false;

    // The horizontal distance between neighbouring points.
    double Spacing() const;
    // The position of point i (0-based).
    double X(double i) const { return X(i, Spacing()); }
    // The same with Spacing() already known, for loops over many points: it divides.
    double X(double i, double spacing) const;
};

// Every how many labels one is drawn so that labels of the given extent, with gap pixels
// between them, do not overlap at the given spacing. At least 1.
int LabelStep(double spacing, double labelExtent, double gap);

// How the bottom axis shows its point labels: upright while they fit side by side, turned by
// 90 degrees when that lets every label show, otherwise upright and thinned.
struct TPointLabelLayout {
    bool Rotated = false;
    int Step = 1;
};
TPointLabelLayout LayoutPointLabels(double spacing, double labelWidth, double labelHeight,
                                    double gap);

// A value label that asks for a place: point Point of series Series, a local peak or not.
struct TMarkCandidate {
    std::size_t Series = 0;
    std::size_t Point = 0;
    bool Peak = false;
    bool operator==(const TMarkCandidate&) const = default;
};

// The order in which value labels are offered a place when they cannot all be shown, from
// the heights the points of each series are drawn at: the local peaks of every series from the
// highest down (so the highest point is always first), then the other points from the highest
// down; equal heights keep series and point order. A run of equal heights counts as one peak,
// at its first point, when the points on either side are lower. Points thinner than a pixel on
// the axis offer one label per pixel column: the first of its peaks or, without one, of its
// other points, the highest.
std::vector<TMarkCandidate> MarkPriority(const std::vector<std::vector<double>>& heights,
                                         const TCategoryAxis& axis);

// Points that fall into one pixel column, drawn as one: their index range and value range.
struct TMergedPoint {
    int First = 0;
    int Last = 0;
    double Min = 0.0;
    double Max = 0.0;
};

// Groups consecutive points by the pixel column of their position on the axis. Points that
// have a column to themselves stay single.
std::vector<TMergedPoint> MergePointsPerPixel(const std::vector<double>& values,
                                              const TCategoryAxis& axis);

// The oblique projection of the 3D view: a point at depth z (0 at the front plane, Depth at
// the back) is drawn shifted right by z * Right and up by z * Up.
struct TProjection {
    double Depth = 0.0;
    double Right = 0.0;
    double Up = 0.0;

    // The on-screen shift of a point at fraction f of the depth (0 front, 1 back).
    QPointF Offset(double f) const { return {f * Depth * Right, -f * Depth * Up}; }
    QPointF Project(QPointF front, double f) const { return front + Offset(f); }
};

// The projection for a plot area: the depth is depthPercent of the area's smaller side, the
// shift follows the rotation and elevation angles (in degrees, 360 meaning none) at zoom
// percent. No depth when view3D is off.
TProjection MakeProjection(bool view3D, double depthPercent, double rotation, double elevation,
                           double zoomPercent, QSizeF plotArea);

// The front plane of a plot area: what stays when the back plane is shifted by the full
// depth inside the area.
QRectF FrontPlane(const QRectF& plotArea, const TProjection& projection);

} // namespace qel
