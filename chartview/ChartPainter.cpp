#include "chartview/ChartPainter.h"

#include "charts/ChartValueFormat.h"
#include "chartview/CalendarPainter.h"
#include "chartview/ChartGeometry.h"
#include "chartview/ChartGoal.h"
#include "chartview/ChartLayout.h"
#include "chartview/ChartModel.h"
#include "chartview/ChartStyle.h"
#include "chartview/HeatMapPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace qel {
namespace {

// The trend line's width: thinner than the lines of the series.
constexpr double kTrendWidth = 1.5;
// The goal line: as wide as the trend, dashed so that the two never read as one.
constexpr double kGoalWidth = 1.5;

// Points closer than this many pixels are drawn the fast way.
constexpr double kDenseSpacing = 4.0;
constexpr std::size_t kMaxSmoothVertices = 40;

// Where a value label goes: its arrow from the point to the box, and the box.
struct TMarkPlace {
    QPointF Anchor;
    QPointF Tip;
    QRectF Box;
};

class TChartPainter {
public:
    TChartPainter(QPainter& painter, const QRect& rect, const TChartModel& chart,
                  const TChartColors& colors)
        : m_painter(painter), m_rect(rect), m_chart(chart), m_colors(colors),
          m_layout(LayoutChart(chart, rect)), m_series(m_layout.Series), m_axisFont(AxisFont()),
          m_axisMetrics(m_axisFont) {}

    void Paint() {
        m_painter.save();
        m_painter.setClipRect(m_rect);
        m_painter.fillRect(m_rect, m_colors.Panel);
        DrawWalls();
        DrawSeries();
        DrawAxes();
        DrawTrend();
        DrawGoal();
        DrawPointLabels();
        DrawMarks();
        DrawTitle(m_painter, m_rect, m_chart.Title(), m_colors.Title);
        DrawLegend();
        m_painter.restore();
    }

private:
    void DrawWalls();
    void DrawAxes();
    void DrawSeries();
    void DrawColumns(const TDrawnSeries& series, const std::vector<TVertex>& vertices);
    enum class TPart { Back, Front };
    void DrawRibbon(const TDrawnSeries& series, const std::vector<TVertex>& vertices, bool fill,
                    TPart part);
    void DrawSweptLine(const QPolygonF& line, QPointF back, const QColor& color);
    void DrawFaceColumns(const std::vector<TVertex>& vertices, const QColor& color);
    void DrawTrend();
    void DrawGoal();
    void DrawPointLabels();
    void DrawMarks();
    void DrawLegend();

    QString ValueText(double value) const {
        return QString::fromStdString(FormatChartValue(value, m_chart.NumberSymbols()));
    }

    QPainter& m_painter;
    const QRect m_rect;
    const TChartModel& m_chart;
    const TChartColors m_colors;
    const TChartLayout m_layout;
    const std::vector<TDrawnSeries>& m_series;
    const QFont m_axisFont;
    const QFontMetricsF m_axisMetrics;
};

void TChartPainter::DrawWalls() {
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    const QPointF back = m_layout.Projection.Offset(1.0);
    const TValueScale& scale = m_layout.ValueAxis.Scale;
    QPen gridPen(m_colors.Grid, 0.0);
    if (m_chart.View3D()) {
        const QPolygonF leftWall{m_layout.Front.bottomLeft(), m_layout.Front.topLeft(),
                                 m_layout.Front.topLeft() + back,
                                 m_layout.Front.bottomLeft() + back};
        const QPolygonF floor{m_layout.Front.bottomLeft(), m_layout.Front.bottomRight(),
                              m_layout.Front.bottomRight() + back,
                              m_layout.Front.bottomLeft() + back};
        m_painter.setPen(QPen(m_colors.Grid, 0.0));
        m_painter.setBrush(m_colors.LeftWall);
        m_painter.drawPolygon(leftWall);
        m_painter.setBrush(m_colors.Floor);
        m_painter.drawPolygon(floor);
        // The back wall is transparent: its frame and grid lines only.
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(m_layout.Front.translated(back));
    }
    m_painter.setPen(gridPen);
    for (int i = 0; i < scale.TickCount(); ++i) {
        const double v = scale.Tick(i);
        const double y = m_layout.ValueAxis.Y(v);
        const QPointF left(m_layout.Front.left(), y);
        if (m_chart.View3D()) {
            m_painter.drawLine(left, left + back);
            m_painter.drawLine(left + back, QPointF(m_layout.Front.right(), y) + back);
        } else {
            m_painter.drawLine(left, QPointF(m_layout.Front.right(), y));
        }
    }
}

void TChartPainter::DrawAxes() {
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setPen(QPen(m_colors.Axis, 0.0));
    m_painter.drawLine(m_layout.Front.topLeft(), m_layout.Front.bottomLeft());
    m_painter.drawLine(m_layout.Front.bottomLeft(), m_layout.Front.bottomRight());
    const TValueScale& scale = m_layout.ValueAxis.Scale;
    if (scale.Min < 0.0) {
        const double zero = m_layout.ValueAxis.Y(0.0);
        m_painter.drawLine(QPointF(m_layout.Front.left(), zero),
                           QPointF(m_layout.Front.right(), zero));
    }
    m_painter.setFont(m_axisFont);
    const double height = m_axisMetrics.height();
    for (int i = 0; i < scale.TickCount(); ++i) {
        const double v = scale.Tick(i);
        const double y = m_layout.ValueAxis.Y(v);
        m_painter.setPen(QPen(m_colors.Axis, 0.0));
        m_painter.drawLine(QPointF(m_layout.Front.left() - 3.0, y),
                           QPointF(m_layout.Front.left(), y));
        m_painter.setPen(m_colors.Text);
        const QRectF box(m_rect.left(), y - height / 2.0,
                         m_layout.Front.left() - kLabelGap + 2.0 - m_rect.left(), height);
        m_painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter,
                           ValueText(std::abs(v) < scale.Step * 1e-9 ? 0.0 : v));
    }
}

void TChartPainter::DrawSeries() {
    std::vector<std::vector<TVertex>> vertices;
    vertices.reserve(m_series.size());
    for (const TDrawnSeries& series : m_series)
        vertices.push_back(SeriesVertices(m_layout, series));
    // Every upper surface lies behind every front face: the stacked areas stand at the same
    // depth, so the upper one's surface must not cover the lower one's face.
    for (std::size_t i = 0; i < m_series.size(); ++i) {
        const auto kind = m_series[i].Series->SeriesKind();
        if (kind != TChartSeriesModel::Kind::Column && !vertices[i].empty())
            DrawRibbon(m_series[i], vertices[i], kind == TChartSeriesModel::Kind::Area,
                       TPart::Back);
    }
    for (std::size_t i = 0; i < m_series.size(); ++i) {
        if (vertices[i].empty())
            continue;
        switch (m_series[i].Series->SeriesKind()) {
        case TChartSeriesModel::Kind::Column:
            DrawColumns(m_series[i], vertices[i]);
            break;
        case TChartSeriesModel::Kind::Area:
            DrawRibbon(m_series[i], vertices[i], true, TPart::Front);
            break;
        case TChartSeriesModel::Kind::Line:
            DrawRibbon(m_series[i], vertices[i], false, TPart::Front);
            break;
        }
    }
}

void TChartPainter::DrawColumns(const TDrawnSeries& series, const std::vector<TVertex>& vertices) {
    const QColor color = m_colors.Series(series.Series->Color());
    const QColor top = color.lighter(135);
    const QColor side = color.darker(150);
    const bool outline = !vertices.empty() && vertices.front().Width >= 4.0;
    const QPen edge = outline ? QPen(color.darker(130), 0.0) : QPen(Qt::NoPen);
    const QPointF back = m_layout.SeriesBack;
    const bool depth = m_chart.View3D();
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setPen(edge);
    for (const TVertex& v : vertices) {
        const double upper = std::min(v.Top, v.Base);
        const double lower = std::max(v.Top, v.Base);
        const QRectF front(QPointF(v.X, upper), QPointF(v.X + v.Width, lower));
        if (depth) {
            m_painter.setBrush(side);
            m_painter.drawPolygon(QPolygonF{front.topRight(), front.bottomRight(),
                                            front.bottomRight() + back, front.topRight() + back});
            m_painter.setBrush(top);
            m_painter.drawPolygon(QPolygonF{front.topLeft(), front.topRight(),
                                            front.topRight() + back, front.topLeft() + back});
        }
        m_painter.setBrush(color);
        m_painter.drawRect(front);
    }
}

void TChartPainter::DrawRibbon(const TDrawnSeries& series, const std::vector<TVertex>& vertices,
                               bool fill, TPart part) {
    const QColor color = m_colors.Series(series.Series->Color());
    const QPointF back = m_layout.SeriesBack;
    const bool depth = m_chart.View3D();
    // Hundreds of vertices: filled polygons and smooth joins cost more than the whole rest of
    // the chart, so the faces are drawn as pixel columns and lines and edges as thin lines.
    const bool dense = m_layout.CategoryAxis.Spacing() < kDenseSpacing;
    QPolygonF topEdge;
    topEdge.reserve(static_cast<qsizetype>(vertices.size()));
    for (const TVertex& v : vertices)
        topEdge << QPointF(v.X, v.Top);
    // Smooth fills cost Qt dearly on jagged outlines: beyond a few dozen vertices the faces are
    // filled plain and only their edges drawn smooth.
    const bool smoothFill = vertices.size() <= kMaxSmoothVertices;
    m_painter.setRenderHint(QPainter::Antialiasing, smoothFill);

    if (part == TPart::Back) {
        if (!depth)
            return;
        // The upper surface, drawn behind the front faces.
        const QColor surface = fill ? color.lighter(140) : color.lighter(125);
        if (dense) {
            DrawSweptLine(topEdge, back, surface);
        } else {
            // One convex face per segment: Qt fills these far faster than one path of them.
            m_painter.setPen(Qt::NoPen);
            m_painter.setBrush(surface);
            for (qsizetype i = 0; i + 1 < topEdge.size(); ++i)
                m_painter.drawConvexPolygon(QPolygonF{topEdge[i], topEdge[i + 1],
                                                      topEdge[i + 1] + back, topEdge[i] + back});
            if (topEdge.size() == 1)
                m_painter.drawConvexPolygon(QPolygonF{
                    topEdge[0] - QPointF(1.0, 0.0), topEdge[0] + QPointF(1.0, 0.0),
                    topEdge[0] + QPointF(1.0, 0.0) + back, topEdge[0] - QPointF(1.0, 0.0) + back});
        }
        m_painter.setRenderHint(QPainter::Antialiasing, !dense);
        m_painter.setPen(QPen(color.darker(fill ? 120 : 140), 0.0));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawPolyline(topEdge.translated(back));
        return;
    }

    if (fill) {
        if (depth) {
            const TVertex& last = vertices.back();
            const QPointF upper(last.X, last.Top);
            const QPointF lower(last.X, last.Base);
            m_painter.setPen(Qt::NoPen);
            m_painter.setBrush(color.darker(150));
            m_painter.drawPolygon(QPolygonF{upper, lower, lower + back, upper + back});
        }
        if (dense) {
            DrawFaceColumns(vertices, color);
        } else {
            QPolygonF face = topEdge;
            for (auto v = vertices.rbegin(); v != vertices.rend(); ++v)
                face << QPointF(v->X, v->Base);
            m_painter.setPen(Qt::NoPen);
            m_painter.setBrush(color);
            m_painter.drawPolygon(face);
        }
        m_painter.setRenderHint(QPainter::Antialiasing, !dense);
        m_painter.setPen(QPen(color.darker(130), dense ? 0.0 : 1.0));
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawPolyline(topEdge);
    } else {
        m_painter.setRenderHint(QPainter::Antialiasing, !dense);
        m_painter.setBrush(Qt::NoBrush);
        const QColor edge = depth ? color.darker(120) : color;
        m_painter.setPen(
            dense ? QPen(edge, 0.0)
                  : QPen(edge, depth ? 1.0 : 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        m_painter.drawPolyline(topEdge);
    }
}

void TChartPainter::DrawSweptLine(const QPolygonF& line, QPointF back, const QColor& color) {
    // The line repeated at every pixel of the way to its back: a filled surface without a
    // polygon of its own.
    const int steps = static_cast<int>(std::ceil(std::max(std::abs(back.x()), std::abs(back.y()))));
    m_painter.setPen(QPen(color, 0.0));
    m_painter.setBrush(Qt::NoBrush);
    for (int i = 0; i <= steps; ++i)
        m_painter.drawPolyline(line.translated(steps > 0 ? back * (double(i) / steps) : back));
}

void TChartPainter::DrawFaceColumns(const std::vector<TVertex>& vertices, const QColor& color) {
    // One vertical line per pixel column between the first and the last vertex, its ends
    // interpolated between the vertices on either side.
    QVector<QLineF> lines;
    const double first = std::ceil(vertices.front().X);
    const double last = std::floor(vertices.back().X);
    lines.reserve(static_cast<qsizetype>(std::max(0.0, last - first + 1.0)));
    std::size_t j = 0;
    for (auto column = static_cast<long>(first); column <= static_cast<long>(last); ++column) {
        const auto x = static_cast<double>(column);
        while (j + 1 < vertices.size() && vertices[j + 1].X <= x)
            ++j;
        const TVertex& a = vertices[j];
        const TVertex& b = j + 1 < vertices.size() ? vertices[j + 1] : a;
        const double t = b.X > a.X ? (x - a.X) / (b.X - a.X) : 0.0;
        lines.append(QLineF(x, a.Top + t * (b.Top - a.Top), x, a.Base + t * (b.Base - a.Base)));
    }
    m_painter.setPen(QPen(color, 0.0));
    m_painter.drawLines(lines);
}

void TChartPainter::DrawPointLabels() {
    if (m_layout.LabelSeries < 0)
        return;
    const auto& points = m_series[static_cast<std::size_t>(m_layout.LabelSeries)].Series->Points();
    m_painter.setFont(m_axisFont);
    m_painter.setPen(m_colors.Text);
    const double y = m_layout.Front.bottom() + 4.0;
    const double height = m_axisMetrics.height();
    const int step = m_layout.PointLabels.Step;
    double lastRight = -std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < points.size(); i += static_cast<std::size_t>(step)) {
        const QString text = Utf8(points[i].Label);
        const double x = m_layout.CategoryAxis.X(static_cast<double>(i));
        if (m_layout.PointLabels.Rotated) {
            // A long name (a project's, say) is cut to the labels' room; its tip and its
            // accessible name say it whole.
            const QString shown = m_axisMetrics.elidedText(
                text, Qt::ElideRight, static_cast<int>(std::ceil(m_layout.PointLabelExtent)));
            m_painter.save();
            m_painter.translate(x, y);
            m_painter.rotate(-90.0);
            m_painter.drawText(QRectF(-m_layout.PointLabelExtent, -height / 2.0,
                                      m_layout.PointLabelExtent, height),
                               Qt::AlignRight | Qt::AlignVCenter, shown);
            m_painter.restore();
            continue;
        }
        const double width = m_axisMetrics.horizontalAdvance(text);
        // Keep the end labels inside the panel, and never let a shifted label overlap.
        const double left = std::clamp(x - width / 2.0, static_cast<double>(m_rect.left()),
                                       std::max<double>(m_rect.left(), m_rect.right() - width));
        if (left < lastRight + 2.0)
            continue;
        m_painter.drawText(QRectF(left, y, width + 1.0, height), Qt::AlignLeft | Qt::AlignTop,
                           text);
        lastRight = left + width;
    }
}

void TChartPainter::DrawMarks() {
    if (m_layout.Count == 0)
        return;
    m_painter.setFont(m_axisFont);
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    const double height = m_axisMetrics.height();
    const QPointF middle = m_layout.SeriesBack / 2.0;
    // The box of point i's label, the given width wide, moved clear of the value axis' numbers
    // and inside the panel.
    const auto place = [&](const TDrawnSeries& series, std::size_t i, double width) {
        const bool below = series.Series->Points()[i].Value < 0.0;
        const double arrow = series.Series->ArrowLength();
        const QPointF anchor = QPointF(m_layout.CategoryAxis.X(static_cast<double>(i)),
                                       m_layout.ValueAxis.Y(series.Top[i])) +
                               middle;
        const QPointF tip = anchor + QPointF(0.0, below ? arrow : -arrow);
        QRectF box(tip.x() - width / 2.0, below ? tip.y() : tip.y() - height - 2.0, width,
                   height + 2.0);
        if (box.left() < m_layout.Front.left() + 1.0)
            box.moveLeft(m_layout.Front.left() + 1.0);
        if (box.right() > m_rect.right())
            box.moveRight(m_rect.right());
        return TMarkPlace{anchor, tip, box};
    };
    // Few points: labels at different heights may stand close. Many points: only the peaks'
    // labels, one to a stretch of the axis, so that they read as a row and not as a cloud.
    std::vector<bool> dense;
    const double narrowest = m_axisMetrics.horizontalAdvance(QStringLiteral("0")) + 6.0;
    for (const TDrawnSeries& series : m_series) {
        double low = 0.0;
        double high = 0.0;
        for (const auto& point : series.Series->Points()) {
            low = std::min(low, point.Value);
            high = std::max(high, point.Value);
        }
        double widest = 0.0;
        for (const double v : {low, high})
            widest = std::max(widest, m_axisMetrics.horizontalAdvance(ValueText(v)) + 6.0);
        dense.push_back(m_layout.CategoryAxis.Spacing() * 3.0 < widest);
    }
    // What the placed labels cover: their boxes, and the pixel columns they stand in.
    std::vector<QRectF> placed;
    std::vector<bool> columns(static_cast<std::size_t>(std::max(0, m_rect.width())) + 2, false);
    const auto columnRange = [this, &columns](const QRectF& box) {
        const auto column = [&](double x) {
            return static_cast<std::size_t>(
                std::clamp(x - m_rect.left(), 0.0, static_cast<double>(columns.size() - 1)));
        };
        return std::pair{column(box.left() - 1.0), column(box.right() + 1.0)};
    };
    const auto overlaps = [&](const QRectF& box, bool wholeHeight) {
        if (wholeHeight) {
            const auto [first, last] = columnRange(box);
            for (std::size_t c = first; c <= last; ++c)
                if (columns[c])
                    return true;
            return false;
        }
        const QRectF padded = box.adjusted(-1.0, -1.0, 1.0, 1.0);
        return std::any_of(placed.begin(), placed.end(),
                           [&padded](const QRectF& r) { return r.intersects(padded); });
    };
    // Labels that cannot all be shown keep the highest point's and the peaks' first, over all
    // series; a label left out never makes room for a lower neighbour's.
    std::vector<std::vector<double>> heights;
    for (const TDrawnSeries& series : m_series)
        heights.push_back(series.Series->MarksVisible() ? series.Top : std::vector<double>());
    for (const TMarkCandidate& candidate : MarkPriority(heights, m_layout.CategoryAxis)) {
        const TDrawnSeries& series = m_series[candidate.Series];
        const std::size_t i = candidate.Point;
        const bool wholeHeight = dense[candidate.Series];
        if (wholeHeight && !candidate.Peak)
            continue;
        // A box as narrow as any label that overlaps already rules the point out: dense
        // series skip the text's measuring for most points.
        if (overlaps(place(series, i, narrowest).Box, wholeHeight))
            continue;
        const QString text = ValueText(series.Series->Points()[i].Value);
        const auto [anchor, tip, box] =
            place(series, i, m_axisMetrics.horizontalAdvance(text) + 6.0);
        if (overlaps(box, wholeHeight))
            continue;
        placed.push_back(box);
        const auto [first, last] = columnRange(box.adjusted(1.0, 0.0, -1.0, 0.0));
        for (std::size_t c = first; c <= last; ++c)
            columns[c] = true;
        m_painter.setPen(QPen(m_colors.Axis, 0.0));
        m_painter.drawLine(anchor, tip);
        m_painter.setBrush(m_colors.MarkFill);
        m_painter.setPen(QPen(m_colors.MarkBorder, 0.0));
        m_painter.drawRect(box);
        m_painter.setPen(m_colors.MarkText);
        m_painter.drawText(box, Qt::AlignCenter, text);
    }
}

// The trend as a thin line in the texts' colour, which stands out from the panel and the
// series' colours alike; in 3D through the middle of the series' depth, over their tops.
void TChartPainter::DrawTrend() {
    if (!TrendShown(m_chart, m_layout))
        return;
    const auto& trend = m_chart.Trend();
    // The last drawn series: on the stacked view the upper area, whose points are the totals.
    const std::vector<TVertex> vertices = SeriesVertices(m_layout, m_series.back());
    const QPointF shift = m_chart.View3D() ? m_layout.SeriesBack / 2.0 : QPointF();
    QPolygonF line;
    line.reserve(static_cast<qsizetype>(vertices.size()));
    for (const TVertex& v : vertices)
        if (static_cast<std::size_t>(v.Point) < trend.size())
            line.append(QPointF(v.X + v.Width / 2.0,
                                m_layout.ValueAxis.Y(trend[static_cast<std::size_t>(v.Point)])) +
                        shift);
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    m_painter.setPen(QPen(m_colors.Text, kTrendWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_painter.setBrush(Qt::NoBrush);
    if (line.size() == 1)
        m_painter.drawPoint(line.front());
    else
        m_painter.drawPolyline(line);
}

// The goal as a dashed line in the texts' colour across the plot, at the amount; in 3D in the
// middle of the series' depth, where the trend runs.
void TChartPainter::DrawGoal() {
    if (!GoalLineShown(m_chart, m_layout))
        return;
    const QPointF shift = m_chart.View3D() ? m_layout.SeriesBack / 2.0 : QPointF();
    const double y = m_layout.ValueAxis.Y(m_chart.Goal()->Value);
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setPen(QPen(m_colors.Text, kGoalWidth, Qt::DashLine, Qt::FlatCap));
    m_painter.drawLine(QPointF(m_layout.Front.left(), y) + shift,
                       QPointF(m_layout.Front.right(), y) + shift);
}

void TChartPainter::DrawLegend() {
    const auto entries = LegendEntries(m_chart, m_layout);
    const bool trend = TrendShown(m_chart, m_layout);
    const bool goal = GoalLineShown(m_chart, m_layout);
    if (entries.empty() && !trend && !goal)
        return;
    const double width = m_layout.LegendWidth;
    const double line = m_axisMetrics.height() + 4.0;
    const double height =
        line * static_cast<double>(entries.size() + (trend ? 1 : 0) + (goal ? 1 : 0)) + kLabelGap;
    const QRectF box(m_rect.right() + 1.0 - kMargin - width,
                     m_layout.PlotArea.center().y() - height / 2.0, width, height);
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setPen(QPen(m_colors.LegendBorder, 0.0));
    m_painter.setBrush(m_colors.Panel);
    m_painter.drawRect(box);
    m_painter.setFont(m_axisFont);
    double y = box.top() + kLabelGap / 2.0;
    const double swatch = m_axisMetrics.height() - 3.0;
    for (const TChartSeriesModel* series : entries) {
        const QRectF mark(box.left() + kLabelGap, y + (line - swatch) / 2.0, swatch, swatch);
        m_painter.setPen(QPen(m_colors.Series(series->Color()).darker(130), 0.0));
        m_painter.setBrush(m_colors.Series(series->Color()));
        m_painter.drawRect(mark);
        m_painter.setPen(m_colors.Text);
        m_painter.drawText(QRectF(mark.right() + kLabelGap, y, box.right() - mark.right(), line),
                           Qt::AlignLeft | Qt::AlignVCenter, series->Title());
        y += line;
    }
    if (trend) {
        const QRectF mark(box.left() + kLabelGap, y + (line - swatch) / 2.0, swatch, swatch);
        m_painter.setRenderHint(QPainter::Antialiasing, true);
        m_painter.setPen(QPen(m_colors.Text, kTrendWidth, Qt::SolidLine, Qt::RoundCap));
        m_painter.drawLine(QPointF(mark.left(), mark.center().y()),
                           QPointF(mark.right(), mark.center().y()));
        m_painter.setPen(m_colors.Text);
        m_painter.drawText(QRectF(mark.right() + kLabelGap, y, box.right() - mark.right(), line),
                           Qt::AlignLeft | Qt::AlignVCenter, m_chart.TrendName());
        y += line;
    }
    if (goal) {
        const QRectF mark(box.left() + kLabelGap, y + (line - swatch) / 2.0, swatch, swatch);
        m_painter.setRenderHint(QPainter::Antialiasing, false);
        // Shorter dashes than the line's, so that the swatch shows more than one.
        QPen pen(m_colors.Text, kGoalWidth, Qt::CustomDashLine, Qt::FlatCap);
        pen.setDashPattern({2.0, 1.5});
        m_painter.setPen(pen);
        m_painter.drawLine(QPointF(mark.left(), mark.center().y()),
                           QPointF(mark.right(), mark.center().y()));
        m_painter.setPen(m_colors.Text);
        m_painter.drawText(QRectF(mark.right() + kLabelGap, y, box.right() - mark.right(), line),
                           Qt::AlignLeft | Qt::AlignVCenter, m_chart.Goal()->Name);
    }
}

} // namespace

void PaintChart(QPainter& painter, const QRect& rect, const TChartModel& chart) {
    PaintChart(painter, rect, chart, PaperColors());
}

void PaintChart(QPainter& painter, const QRect& rect, const TChartModel& chart,
                const TChartColors& colors) {
    if (chart.Calendar())
        TCalendarView(rect, chart, colors).Paint(painter);
    else if (chart.HeatMap())
        PaintHeatMap(painter, rect, chart, colors);
    else
        TChartPainter(painter, rect, chart, colors).Paint();
}

} // namespace qel
