#include "chartview/ChartPainter.h"

#include "charts/ChartValueFormat.h"
#include "chartview/ChartGeometry.h"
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

// The 3D view: 35 percent depth, rotated and elevated by 15 degrees, no zoom.
constexpr double kDepthPercent = 35.0;
constexpr double kRotation = 345.0;
constexpr double kElevation = 345.0;
constexpr double kZoomPercent = 100.0;

constexpr double kColumnWidthShare = 0.7;
// Series deeper than a few point spacings hide each other behind their own sides, so dense
// series get a shallower depth than the walls.
constexpr double kDepthPerSpacing = 3.0;
// Points closer than this many pixels are drawn the fast way.
constexpr double kDenseSpacing = 4.0;
constexpr std::size_t kMaxSmoothVertices = 40;

const QColor kLeftWallColor(244, 246, 249);
const QColor kFloorColor(232, 235, 239);
const QColor kMarkFill(255, 253, 231);
const QColor kMarkBorder(184, 176, 128);

// A series as it is drawn: the bottom and the top of each point; the stacked second area
// stands on the first.
struct TDrawnSeries {
    const TChartSeriesModel* Series = nullptr;
    std::vector<double> Base;
    std::vector<double> Top;
};

// One drawn vertex of a column, area or line: a point or the points of one pixel column.
struct TVertex {
    double X = 0.0;
    double Width = 0.0;
    double Base = 0.0;
    double Top = 0.0;
};

std::vector<TDrawnSeries> DrawnSeries(const TChartModel& chart) {
    std::vector<TDrawnSeries> drawn;
    const TChartSeriesModel& area = chart.ChartSeries_Area();
    for (const TChartSeriesModel* series :
         {&chart.ChartSeries_Column(), &chart.ChartSeries_Area(), &chart.ChartSeries_Line(),
          &chart.ChartSeries_Area2()}) {
        if (!series->Active())
            continue;
        const bool stacked = series == &chart.ChartSeries_Area2() && area.Active();
        TDrawnSeries d;
        d.Series = series;
        const auto& points = series->Points();
        d.Base.resize(points.size(), 0.0);
        d.Top.resize(points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (stacked && i < area.Points().size())
                d.Base[i] = area.Points()[i].Value;
            d.Top[i] = d.Base[i] + points[i].Value;
        }
        drawn.push_back(std::move(d));
    }
    return drawn;
}

class TChartPainter {
public:
    TChartPainter(QPainter& painter, const QRect& rect, const TChartModel& chart)
        : m_painter(painter), m_rect(rect), m_chart(chart), m_series(DrawnSeries(chart)),
          m_axisFont(AxisFont()), m_axisMetrics(m_axisFont) {}

    void Paint() {
        m_painter.save();
        m_painter.setClipRect(m_rect);
        m_painter.fillRect(m_rect, kPanelColor);
        Layout();
        DrawWalls();
        DrawSeries();
        DrawAxes();
        DrawPointLabels();
        DrawMarks();
        DrawTitle(m_painter, m_rect, m_chart.Title());
        DrawLegend();
        m_painter.restore();
    }

private:
    void Layout();
    void LayoutValueAxis();
    void DrawWalls();
    void DrawAxes();
    void DrawSeries();
    void DrawColumns(const TDrawnSeries& series, const std::vector<TVertex>& vertices);
    enum class TPart { Back, Front };
    void DrawRibbon(const TDrawnSeries& series, const std::vector<TVertex>& vertices, bool fill,
                    TPart part);
    void DrawSweptLine(const QPolygonF& line, QPointF back, const QColor& color);
    void DrawFaceColumns(const std::vector<TVertex>& vertices, const QColor& color);
    void DrawPointLabels();
    void DrawMarks();
    void DrawLegend();

    std::vector<TVertex> Vertices(const TDrawnSeries& series) const;
    QString ValueText(double value) const {
        return QString::fromStdString(FormatChartValue(value, m_chart.NumberSymbols()));
    }
    bool AnyMarks() const;
    std::vector<const TChartSeriesModel*> LegendEntries() const;
    double LegendWidth() const;

    QPainter& m_painter;
    const QRect m_rect;
    const TChartModel& m_chart;
    const std::vector<TDrawnSeries> m_series;
    const QFont m_axisFont;
    const QFontMetricsF m_axisMetrics;

    int m_count = 0;         // points along the bottom axis
    int m_labelSeries = -1;  // the drawn series whose labels the bottom axis shows
    double m_valueMin = 0.0; // the range of the drawn values
    double m_valueMax = 0.0;
    double m_titleBottom = 0.0;
    QRectF m_plotArea; // front plane and depth together
    QRectF m_front;    // the front plane, where the axes are
    TProjection m_projection;
    TValueAxis m_valueAxis;
    TCategoryAxis m_categoryAxis;
    TPointLabelLayout m_pointLabels;
    double m_pointLabelExtent = 0.0;
    QPointF m_seriesBack; // the shift from a series' front to its back
};

bool TChartPainter::AnyMarks() const {
    return std::any_of(m_series.begin(), m_series.end(),
                       [](const TDrawnSeries& s) { return s.Series->MarksVisible(); });
}

std::vector<const TChartSeriesModel*> TChartPainter::LegendEntries() const {
    std::vector<const TChartSeriesModel*> entries;
    if (m_chart.LegendVisible())
        for (const TDrawnSeries& s : m_series)
            entries.push_back(s.Series);
    return entries;
}

double TChartPainter::LegendWidth() const {
    const auto entries = LegendEntries();
    if (entries.empty())
        return 0.0;
    double widest = 0.0;
    for (const TChartSeriesModel* series : entries)
        widest = std::max(widest, m_axisMetrics.horizontalAdvance(series->Title()));
    return widest + m_axisMetrics.height() + 3.0 * kLabelGap;
}

void TChartPainter::Layout() {
    // What is drawn along the bottom axis and how high the values go.
    m_valueMin = std::numeric_limits<double>::infinity();
    m_valueMax = -std::numeric_limits<double>::infinity();
    for (std::size_t s = 0; s < m_series.size(); ++s) {
        const TDrawnSeries& series = m_series[s];
        const int count = static_cast<int>(series.Top.size());
        if (count > m_count) {
            m_count = count;
            m_labelSeries = static_cast<int>(s);
        }
        for (std::size_t i = 0; i < series.Top.size(); ++i)
            for (double v : {series.Base[i], series.Top[i]})
                if (std::isfinite(v)) {
                    m_valueMin = std::min(m_valueMin, v);
                    m_valueMax = std::max(m_valueMax, v);
                }
    }
    m_categoryAxis.Count = m_count;
    m_categoryAxis.Slots = std::any_of(m_series.begin(), m_series.end(), [](const auto& s) {
        return s.Series->SeriesKind() == TChartSeriesModel::Kind::Column;
    });

    // The widest point label, from a sample: labels of one grouping have one format.
    double labelWidth = 0.0;
    if (m_labelSeries >= 0) {
        const auto& points = m_series[static_cast<std::size_t>(m_labelSeries)].Series->Points();
        const std::size_t sampleStep = std::max<std::size_t>(1, points.size() / 64);
        for (std::size_t i = 0; i < points.size(); i += sampleStep)
            labelWidth =
                std::max(labelWidth, m_axisMetrics.horizontalAdvance(Utf8(points[i].Label)));
        labelWidth =
            std::max(labelWidth, m_axisMetrics.horizontalAdvance(Utf8(points.back().Label)));
    }

    m_titleBottom = TitleBottom(m_rect);
    const double legendWidth = LegendWidth();
    const double textHeight = m_axisMetrics.height();

    // The value labels' width and the bottom labels' height depend on each other through the
    // plot's size; two rounds settle them.
    double valueLabelWidth = m_axisMetrics.horizontalAdvance(QStringLiteral("0"));
    m_pointLabelExtent = textHeight;
    for (int round = 0; round < 3; ++round) {
        const double left = m_rect.left() + kMargin + valueLabelWidth + kLabelGap;
        const double right =
            m_rect.right() + 1.0 - kMargin - (legendWidth > 0.0 ? legendWidth + kMargin : 0.0);
        const double top = m_titleBottom + kMargin;
        const double bottom = m_rect.bottom() + 1.0 - kMargin / 2.0 - m_pointLabelExtent - 4.0;
        m_plotArea = QRectF(QPointF(left, top),
                            QPointF(std::max(left + 1.0, right), std::max(top + 1.0, bottom)));
        m_projection = MakeProjection(m_chart.View3D(), kDepthPercent, kRotation, kElevation,
                                      kZoomPercent, m_plotArea.size());
        m_front = FrontPlane(m_plotArea, m_projection);
        m_categoryAxis.Left = m_front.left();
        m_categoryAxis.Width = m_front.width();
        LayoutValueAxis();

        double widest = 0.0;
        const TValueScale& scale = m_valueAxis.Scale;
        for (int i = 0; i < scale.TickCount(); ++i)
            widest = std::max(widest, m_axisMetrics.horizontalAdvance(ValueText(scale.Tick(i))));
        valueLabelWidth = widest;

        const QPointF back = m_projection.Offset(1.0);
        const double depthShare =
            back.x() > 0.0 ? std::min(1.0, kDepthPerSpacing * m_categoryAxis.Spacing() / back.x())
                           : 1.0;
        m_seriesBack = back * depthShare;

        m_pointLabels = LayoutPointLabels(m_categoryAxis.Spacing(), labelWidth, textHeight, 4.0);
        m_pointLabelExtent =
            m_pointLabels.Rotated ? std::min(labelWidth, m_rect.height() * 0.3) : textHeight;
    }
}

void TChartPainter::LayoutValueAxis() {
    const double low = std::isfinite(m_valueMin) ? m_valueMin : 0.0;
    double high = std::isfinite(m_valueMax) ? m_valueMax : 0.0;
    m_valueAxis.Top = m_front.top();
    m_valueAxis.Bottom = m_front.bottom();
    const int maxSteps =
        std::max(1, static_cast<int>(m_front.height() / (m_axisMetrics.height() * 2.2)));
    m_valueAxis.Scale = MakeValueScale(low, high, maxSteps);
    if (!AnyMarks())
        return;
    // Room above the highest point for its arrow and label, which sit half the depth back.
    int arrow = 0;
    for (const TDrawnSeries& s : m_series)
        if (s.Series->MarksVisible())
            arrow = std::max(arrow, s.Series->ArrowLength());
    // The label may rise into the depth above the front plane: up to the plot area's top.
    const double needed = arrow + m_axisMetrics.height() + 4.0 - (m_seriesBack / 2.0).y() -
                          (m_front.top() - m_plotArea.top());
    for (int round = 0; round < 4; ++round) {
        const double room = m_valueAxis.Y(high) - m_front.top();
        if (room >= needed || m_front.height() <= needed)
            return;
        const double perPixel =
            (m_valueAxis.Scale.Max - m_valueAxis.Scale.Min) / std::max(1.0, m_front.height());
        high = std::max(high, 0.0) + (needed - room) * perPixel;
        m_valueAxis.Scale = MakeValueScale(low, high, maxSteps);
    }
}

void TChartPainter::DrawWalls() {
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    const QPointF back = m_projection.Offset(1.0);
    const TValueScale& scale = m_valueAxis.Scale;
    QPen gridPen(kGridColor, 0.0);
    if (m_chart.View3D()) {
        const QPolygonF leftWall{m_front.bottomLeft(), m_front.topLeft(), m_front.topLeft() + back,
                                 m_front.bottomLeft() + back};
        const QPolygonF floor{m_front.bottomLeft(), m_front.bottomRight(),
                              m_front.bottomRight() + back, m_front.bottomLeft() + back};
        m_painter.setPen(QPen(kGridColor, 0.0));
        m_painter.setBrush(kLeftWallColor);
        m_painter.drawPolygon(leftWall);
        m_painter.setBrush(kFloorColor);
        m_painter.drawPolygon(floor);
        // The back wall is transparent: its frame and grid lines only.
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(m_front.translated(back));
    }
    m_painter.setPen(gridPen);
    for (int i = 0; i < scale.TickCount(); ++i) {
        const double v = scale.Tick(i);
        const double y = m_valueAxis.Y(v);
        const QPointF left(m_front.left(), y);
        if (m_chart.View3D()) {
            m_painter.drawLine(left, left + back);
            m_painter.drawLine(left + back, QPointF(m_front.right(), y) + back);
        } else {
            m_painter.drawLine(left, QPointF(m_front.right(), y));
        }
    }
}

void TChartPainter::DrawAxes() {
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setPen(QPen(kAxisColor, 0.0));
    m_painter.drawLine(m_front.topLeft(), m_front.bottomLeft());
    m_painter.drawLine(m_front.bottomLeft(), m_front.bottomRight());
    const TValueScale& scale = m_valueAxis.Scale;
    if (scale.Min < 0.0) {
        const double zero = m_valueAxis.Y(0.0);
        m_painter.drawLine(QPointF(m_front.left(), zero), QPointF(m_front.right(), zero));
    }
    m_painter.setFont(m_axisFont);
    const double height = m_axisMetrics.height();
    for (int i = 0; i < scale.TickCount(); ++i) {
        const double v = scale.Tick(i);
        const double y = m_valueAxis.Y(v);
        m_painter.setPen(QPen(kAxisColor, 0.0));
        m_painter.drawLine(QPointF(m_front.left() - 3.0, y), QPointF(m_front.left(), y));
        m_painter.setPen(kTextColor);
        const QRectF box(m_rect.left(), y - height / 2.0,
                         m_front.left() - kLabelGap + 2.0 - m_rect.left(), height);
        m_painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter,
                           ValueText(std::abs(v) < scale.Step * 1e-9 ? 0.0 : v));
    }
}

std::vector<TVertex> TChartPainter::Vertices(const TDrawnSeries& series) const {
    std::vector<TVertex> vertices;
    const double spacing = m_categoryAxis.Spacing();
    const bool column = series.Series->SeriesKind() == TChartSeriesModel::Kind::Column;
    if (spacing >= 1.0) {
        vertices.reserve(series.Top.size());
        const double width = column ? std::max(1.0, spacing * kColumnWidthShare) : 0.0;
        for (std::size_t i = 0; i < series.Top.size(); ++i)
            vertices.push_back({m_categoryAxis.X(static_cast<double>(i)) - width / 2.0, width,
                                m_valueAxis.Y(series.Base[i]), m_valueAxis.Y(series.Top[i])});
        return vertices;
    }
    // Thinner than a pixel: one vertex per pixel column, as high as its highest point.
    const auto merged = MergePointsPerPixel(series.Top, m_categoryAxis);
    vertices.reserve(merged.size());
    for (const TMergedPoint& m : merged) {
        double base = series.Base[static_cast<std::size_t>(m.First)];
        for (int i = m.First + 1; i <= m.Last; ++i)
            base = std::max(base, series.Base[static_cast<std::size_t>(i)]);
        const double top = std::abs(m.Min) > std::abs(m.Max) ? m.Min : m.Max;
        vertices.push_back({std::floor(m_categoryAxis.X(m.First)), column ? 1.0 : 0.0,
                            m_valueAxis.Y(base), m_valueAxis.Y(top)});
    }
    return vertices;
}

void TChartPainter::DrawSeries() {
    std::vector<std::vector<TVertex>> vertices;
    vertices.reserve(m_series.size());
    for (const TDrawnSeries& series : m_series)
        vertices.push_back(Vertices(series));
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
    const QColor color = series.Series->Color();
    const QColor top = color.lighter(135);
    const QColor side = color.darker(150);
    const bool outline = !vertices.empty() && vertices.front().Width >= 4.0;
    const QPen edge = outline ? QPen(color.darker(130), 0.0) : QPen(Qt::NoPen);
    const QPointF back = m_seriesBack;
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
    const QColor color = series.Series->Color();
    const QPointF back = m_seriesBack;
    const bool depth = m_chart.View3D();
    // Hundreds of vertices: filled polygons and smooth joins cost more than the whole rest of
    // the chart, so the faces are drawn as pixel columns and lines and edges as thin lines.
    const bool dense = m_categoryAxis.Spacing() < kDenseSpacing;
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
    if (m_labelSeries < 0)
        return;
    const auto& points = m_series[static_cast<std::size_t>(m_labelSeries)].Series->Points();
    m_painter.setFont(m_axisFont);
    m_painter.setPen(kTextColor);
    const double y = m_front.bottom() + 4.0;
    const double height = m_axisMetrics.height();
    const int step = m_pointLabels.Step;
    double lastRight = -std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < points.size(); i += static_cast<std::size_t>(step)) {
        const QString text = Utf8(points[i].Label);
        const double x = m_categoryAxis.X(static_cast<double>(i));
        if (m_pointLabels.Rotated) {
            m_painter.save();
            m_painter.translate(x, y);
            m_painter.rotate(-90.0);
            m_painter.drawText(
                QRectF(-m_pointLabelExtent, -height / 2.0, m_pointLabelExtent, height),
                Qt::AlignRight | Qt::AlignVCenter, text);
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
    if (m_count == 0)
        return;
    m_painter.setFont(m_axisFont);
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    const double height = m_axisMetrics.height();
    const QPointF middle = m_seriesBack / 2.0;
    std::vector<QRectF> placed;
    for (const TDrawnSeries& series : m_series) {
        if (!series.Series->MarksVisible() || series.Top.empty())
            continue;
        const auto& points = series.Series->Points();
        // The step comes from the widest label the series can have.
        double widest = 0.0;
        double low = 0.0;
        double high = 0.0;
        for (const auto& p : points) {
            low = std::min(low, p.Value);
            high = std::max(high, p.Value);
        }
        for (double v : {low, high})
            widest = std::max(widest, m_axisMetrics.horizontalAdvance(ValueText(v)));
        const double boxWidthExtra = 6.0;
        // Few points: every label is a candidate and those that would overlap are left out, so
        // labels at different heights may stand closer. Many points: evenly spaced labels.
        const double spacing = m_categoryAxis.Spacing();
        const int step = spacing * 3.0 >= widest + boxWidthExtra
                             ? 1
                             : LabelStep(spacing, widest + boxWidthExtra, 3.0);
        const double arrow = series.Series->ArrowLength();
        for (std::size_t i = 0; i < points.size(); i += static_cast<std::size_t>(step)) {
            const QString text = ValueText(points[i].Value);
            const double width = m_axisMetrics.horizontalAdvance(text) + boxWidthExtra;
            const double top = series.Top[i];
            const bool below = points[i].Value < 0.0;
            const QPointF anchor =
                QPointF(m_categoryAxis.X(static_cast<double>(i)), m_valueAxis.Y(top)) + middle;
            const QPointF tip = anchor + QPointF(0.0, below ? arrow : -arrow);
            QRectF box(tip.x() - width / 2.0, below ? tip.y() : tip.y() - height - 2.0, width,
                       height + 2.0);
            // Labels stay clear of the value axis' numbers and inside the panel.
            if (box.left() < m_front.left() + 1.0)
                box.moveLeft(m_front.left() + 1.0);
            if (box.right() > m_rect.right())
                box.moveRight(m_rect.right());
            const QRectF padded = box.adjusted(-1.0, -1.0, 1.0, 1.0);
            if (std::any_of(placed.begin(), placed.end(),
                            [&padded](const QRectF& r) { return r.intersects(padded); }))
                continue;
            placed.push_back(box);
            m_painter.setPen(QPen(kAxisColor, 0.0));
            m_painter.drawLine(anchor, tip);
            m_painter.setBrush(kMarkFill);
            m_painter.setPen(QPen(kMarkBorder, 0.0));
            m_painter.drawRect(box);
            m_painter.setPen(kTextColor);
            m_painter.drawText(box, Qt::AlignCenter, text);
        }
    }
}

void TChartPainter::DrawLegend() {
    const auto entries = LegendEntries();
    if (entries.empty())
        return;
    const double width = LegendWidth();
    const double line = m_axisMetrics.height() + 4.0;
    const double height = line * static_cast<double>(entries.size()) + kLabelGap;
    const QRectF box(m_rect.right() + 1.0 - kMargin - width, m_plotArea.center().y() - height / 2.0,
                     width, height);
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setPen(QPen(kGridColor.darker(110), 0.0));
    m_painter.setBrush(kPanelColor);
    m_painter.drawRect(box);
    m_painter.setFont(m_axisFont);
    double y = box.top() + kLabelGap / 2.0;
    const double swatch = m_axisMetrics.height() - 3.0;
    for (const TChartSeriesModel* series : entries) {
        const QRectF mark(box.left() + kLabelGap, y + (line - swatch) / 2.0, swatch, swatch);
        m_painter.setPen(QPen(series->Color().darker(130), 0.0));
        m_painter.setBrush(series->Color());
        m_painter.drawRect(mark);
        m_painter.setPen(kTextColor);
        m_painter.drawText(QRectF(mark.right() + kLabelGap, y, box.right() - mark.right(), line),
                           Qt::AlignLeft | Qt::AlignVCenter, series->Title());
        y += line;
    }
}

} // namespace

void PaintChart(QPainter& painter, const QRect& rect, const TChartModel& chart) {
    if (chart.HeatMap())
        PaintHeatMap(painter, rect, chart);
    else
        TChartPainter(painter, rect, chart).Paint();
}

} // namespace qel
