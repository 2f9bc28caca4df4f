#include "chartview/ChartHitTest.h"

#include "chartview/ChartModel.h"

#include <QLineF>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace qel {
namespace {

// Where position lies on the parallelogram spanned from origin by side and depth: the
// fractions along each, or none when side and depth are parallel.
std::optional<QPointF> ParallelogramFractions(QPointF origin, QPointF side, QPointF depth,
                                              QPointF position) {
    const double determinant = side.x() * depth.y() - side.y() * depth.x();
    if (std::abs(determinant) < 1e-9)
        return std::nullopt;
    const QPointF d = position - origin;
    return QPointF((d.x() * depth.y() - d.y() * depth.x()) / determinant,
                   (side.x() * d.y() - side.y() * d.x()) / determinant);
}

bool Within(double fraction) {
    return fraction >= 0.0 && fraction <= 1.0;
}

double DistanceToSegment(QPointF a, QPointF b, QPointF p) {
    const QPointF ab = b - a;
    const double lengthSquared = QPointF::dotProduct(ab, ab);
    const double t = lengthSquared > 0.0
                         ? std::clamp(QPointF::dotProduct(p - a, ab) / lengthSquared, 0.0, 1.0)
                         : 0.0;
    return QLineF(a + t * ab, p).length();
}

// The vertex of a segment nearer to the fraction along it.
int Nearer(const TVertex& a, const TVertex& b, double fraction) {
    return fraction < 0.5 ? a.Point : b.Point;
}

// A column's front with its right side and top pushed back by the depth: the hull of the
// front rectangle and the same rectangle at the back.
std::optional<int> HitColumn(const std::vector<TVertex>& vertices, QPointF back, QPointF p) {
    // Later columns are painted over the sides of earlier ones.
    for (auto v = vertices.rbegin(); v != vertices.rend(); ++v) {
        const QRectF front(QPointF(v->X, std::min(v->Top, v->Base)),
                           QPointF(v->X + v->Width, std::max(v->Top, v->Base)));
        const QPolygonF prism{front.bottomLeft(),         front.topLeft(),
                              front.topLeft() + back,     front.topRight() + back,
                              front.bottomRight() + back, front.bottomRight()};
        if (front.contains(p) || prism.containsPoint(p, Qt::OddEvenFill))
            return v->Point;
    }
    return std::nullopt;
}

// The front face of an area: between its top and its base, from the first vertex to the last.
std::optional<int> HitAreaFace(const std::vector<TVertex>& vertices, QPointF p) {
    if (vertices.size() == 1) {
        const TVertex& v = vertices.front();
        if (std::abs(p.x() - v.X) <= 2.0 && p.y() >= std::min(v.Top, v.Base) &&
            p.y() <= std::max(v.Top, v.Base))
            return v.Point;
        return std::nullopt;
    }
    if (p.x() < vertices.front().X || p.x() > vertices.back().X)
        return std::nullopt;
    // The segment that holds the position: the vertices are in ascending X.
    const auto after = std::upper_bound(vertices.begin(), vertices.end(), p.x(),
                                        [](double x, const TVertex& v) { return x < v.X; });
    const auto index = std::clamp<std::ptrdiff_t>(after - vertices.begin(), 1,
                                                  static_cast<std::ptrdiff_t>(vertices.size()) - 1);
    const TVertex& a = vertices[static_cast<std::size_t>(index - 1)];
    const TVertex& b = vertices[static_cast<std::size_t>(index)];
    const double fraction = b.X > a.X ? (p.x() - a.X) / (b.X - a.X) : 0.0;
    const double top = a.Top + fraction * (b.Top - a.Top);
    const double base = a.Base + fraction * (b.Base - a.Base);
    if (p.y() < std::min(top, base) || p.y() > std::max(top, base))
        return std::nullopt;
    return Nearer(a, b, fraction);
}

// The upper surface of an area or a line in 3D: each segment of the top edge swept back by
// the depth; and an area's right end.
std::optional<int> HitSurface(const std::vector<TVertex>& vertices, QPointF back, bool area,
                              QPointF p) {
    for (std::size_t i = vertices.size(); i-- > 1;) {
        const TVertex& a = vertices[i - 1];
        const TVertex& b = vertices[i];
        const QPointF top(a.X, a.Top);
        const auto f = ParallelogramFractions(top, QPointF(b.X, b.Top) - top, back, p);
        if (f && Within(f->x()) && Within(f->y()))
            return Nearer(a, b, f->x());
    }
    if (area && !vertices.empty()) {
        const TVertex& last = vertices.back();
        const auto f = ParallelogramFractions(QPointF(last.X, last.Base),
                                              QPointF(0.0, last.Top - last.Base), back, p);
        if (f && Within(f->x()) && Within(f->y()))
            return last.Point;
    }
    return std::nullopt;
}

// A line: near its front edge or, in 3D, near its back edge.
std::optional<int> HitLine(const std::vector<TVertex>& vertices, QPointF back, QPointF p) {
    for (const QPointF shift : {QPointF(), back}) {
        if (vertices.size() == 1 &&
            QLineF(QPointF(vertices[0].X, vertices[0].Top) + shift, p).length() <= kLineHitRadius)
            return vertices[0].Point;
        for (std::size_t i = 1; i < vertices.size(); ++i) {
            const QPointF a = QPointF(vertices[i - 1].X, vertices[i - 1].Top) + shift;
            const QPointF b = QPointF(vertices[i].X, vertices[i].Top) + shift;
            if (DistanceToSegment(a, b, p) > kLineHitRadius)
                continue;
            const double length = QLineF(a, b).length();
            const double fraction = length > 0.0 ? QLineF(a, p).length() / length : 0.0;
            return Nearer(vertices[i - 1], vertices[i], fraction);
        }
        if (shift.isNull() && back.isNull())
            break;
    }
    return std::nullopt;
}

} // namespace

std::optional<TChartHit> HitTestChart(const TChartLayout& layout, QPointF position) {
    if (!QRectF(layout.Rect).contains(position))
        return std::nullopt;
    const std::size_t count = layout.Series.size();
    std::vector<std::vector<TVertex>> vertices(count);
    for (std::size_t s = 0; s < count; ++s)
        vertices[s] = SeriesVertices(layout, layout.Series[s]);
    const QPointF back = layout.SeriesBack;
    const auto kind = [&layout](std::size_t s) { return layout.Series[s].Series->SeriesKind(); };
    using TKind = TChartSeriesModel::Kind;

    // Front faces and lines, the last painted first.
    for (std::size_t s = count; s-- > 0;) {
        if (vertices[s].empty())
            continue;
        std::optional<int> point;
        switch (kind(s)) {
        case TKind::Column:
            point = HitColumn(vertices[s], back, position);
            break;
        case TKind::Area:
            point = HitAreaFace(vertices[s], position);
            break;
        case TKind::Line:
            point = HitLine(vertices[s], back, position);
            break;
        }
        if (point)
            return TChartHit{s, *point};
    }
    // The upper surfaces, painted behind every front face.
    if (!back.isNull())
        for (std::size_t s = count; s-- > 0;)
            if (kind(s) != TKind::Column)
                if (const auto point =
                        HitSurface(vertices[s], back, kind(s) == TKind::Area, position))
                    return TChartHit{s, *point};
    return std::nullopt;
}

} // namespace qel
