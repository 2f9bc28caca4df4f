/*
 * Turns a chart model and a rectangle into pixel geometry. The active series become base and top
 * heights, which give the value range, the point count and the series that labels the bottom axis.
 * Plot area, projection, front plane and axes are then worked out in repeated rounds, since label
 * sizes and plot size depend on each other. The builder's steps share one half-finished layout and
 * read what earlier steps stored in it, so their order matters. The finished layout then yields
 * each series' vertices, one per point or, when points are dense, one per pixel column.
 */
#include "chartview/ChartLayout.h"

#include "charts/ChartValueFormat.h"
#include "chartview/ChartGoal.h"
#include "chartview/ChartModel.h"
#include "chartview/ChartStyle.h"

#include <QFontMetricsF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <limits>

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

// The results point at the series inside the chart, so the model must outlive the layout that
// holds them.
std::vector<TDrawnSeries> DrawnSeries(const TChartModel& chart) {
    std::vector<TDrawnSeries> drawn;
    const TChartSeriesModel& area = chart.ChartSeries_Area();
    for (const TChartSeriesModel* series :
         {&chart.ChartSeries_Column(), &chart.ChartSeries_Area(), &chart.ChartSeries_Line(),
          &chart.ChartSeries_Area2()}) {
        if (!series->Active())
            continue;
        TDrawnSeries d;
        d.Series = series;
        // The second area takes its base from the first area's points even when the first area
        // itself is inactive.
        d.Stacked = chart.Stacked() && series == &chart.ChartSeries_Area2();
        const auto& points = series->Points();
        d.Base.resize(points.size(), 0.0);
        d.Top.resize(points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            // A base of 30 and a value of 12 give a top of 42. Points past the end of the first
            // area keep base 0.
            if (d.Stacked && i < area.Points().size())
                d.Base[i] = area.Points()[i].Value;
            d.Top[i] = d.Base[i] + points[i].Value;
        }
        drawn.push_back(std::move(d));
    }
    return drawn;
}

bool AnyMarks(const TChartLayout& layout) {
    return std::any_of(layout.Series.begin(), layout.Series.end(),
                       [](const TDrawnSeries& s) { return s.Series->MarksVisible(); });
}

class TLayoutBuilder {
public:
    TLayoutBuilder(const TChartModel& chart, const QRect& rect)
        : m_chart(chart), m_axisMetrics(AxisFont()) {
        m_layout.Rect = rect;
        m_layout.Series = DrawnSeries(chart);
    }

    TChartLayout Build();

private:
    QString ValueText(double value) const {
        return QString::fromStdString(FormatChartValue(value, m_chart.NumberSymbols()));
    }
    double LegendWidth() const;
    void LayoutValueAxis();

    const TChartModel& m_chart;
    const QFontMetricsF m_axisMetrics;
    TChartLayout m_layout;
};

// The result is the widest name plus one text height and three gaps; 0 tells Build to reserve
// neither a legend nor its margin. LegendEntries leaves out the trend and the goal, so their names
// are measured separately.
double TLayoutBuilder::LegendWidth() const {
    const auto entries = LegendEntries(m_chart, m_layout);
    const bool trend = TrendShown(m_chart, m_layout);
    const bool goal = GoalLineShown(m_chart, m_layout);
    if (entries.empty() && !trend && !goal)
        return 0.0;
    double widest = 0.0;
    for (const TChartSeriesModel* series : entries)
        widest = std::max(widest, m_axisMetrics.horizontalAdvance(series->Title()));
    if (trend)
        widest = std::max(widest, m_axisMetrics.horizontalAdvance(m_chart.TrendName()));
    if (goal)
        widest = std::max(widest, m_axisMetrics.horizontalAdvance(m_chart.Goal()->Name));
    return widest + m_axisMetrics.height() + 3.0 * kLabelGap;
}

// Works once per builder, because the layout is moved out at the end.
TChartLayout TLayoutBuilder::Build() {
    TChartLayout& l = m_layout;
    const QRect& rect = l.Rect;
    // What is drawn along the bottom axis and how high the values go.
    l.ValueMin = std::numeric_limits<double>::infinity();
    // Reversed infinities let the first finite value set both ends. Without any finite value they
    // stay infinite, and LayoutValueAxis puts 0 in their place.
    l.ValueMax = -std::numeric_limits<double>::infinity();
    for (std::size_t s = 0; s < l.Series.size(); ++s) {
        const TDrawnSeries& series = l.Series[s];
        const int count = static_cast<int>(series.Top.size());
        // Of equally long series the first one supplies the labels. If no series has points,
        // LabelSeries stays -1.
        if (count > l.Count) {
            l.Count = count;
            l.LabelSeries = static_cast<int>(s);
        }
        // Bases count as well, so an unstacked series pulls 0 into the range: values from 5 to 9
        // give 0 to 9. NaN and infinities are passed over.
        for (std::size_t i = 0; i < series.Top.size(); ++i)
            for (double v : {series.Base[i], series.Top[i]})
                if (std::isfinite(v)) {
                    l.ValueMin = std::min(l.ValueMin, v);
                    l.ValueMax = std::max(l.ValueMax, v);
                }
    }
    // A goal above every point still shows its line.
    if (GoalLineShown(m_chart, l) && std::isfinite(m_chart.Goal()->Value)) {
        l.ValueMin = std::min(l.ValueMin, m_chart.Goal()->Value);
        l.ValueMax = std::max(l.ValueMax, m_chart.Goal()->Value);
    }
    l.CategoryAxis.Count = l.Count;
    l.CategoryAxis.Slots = std::any_of(l.Series.begin(), l.Series.end(), [](const auto& s) {
        return s.Series->SeriesKind() == TChartSeriesModel::Kind::Column;
    });

    // The widest point label, from a sample: labels of one grouping have one format.
    double labelWidth = 0.0;
    if (l.LabelSeries >= 0) {
        const auto& points = l.Series[static_cast<std::size_t>(l.LabelSeries)].Series->Points();
        // With 1000 points the step is 15 and 67 labels are measured; below 128 points each label
        // is.
        const std::size_t sampleStep = std::max<std::size_t>(1, points.size() / 64);
        for (std::size_t i = 0; i < points.size(); i += sampleStep)
            labelWidth =
                std::max(labelWidth, m_axisMetrics.horizontalAdvance(Utf8(points[i].Label)));
        // The steps can jump over the last label, so it is measured on its own. A label series has
        // at least one point, so back() is valid.
        labelWidth =
            std::max(labelWidth, m_axisMetrics.horizontalAdvance(Utf8(points.back().Label)));
    }

    l.TitleBottom = TitleBottom(rect);
    l.LegendWidth = LegendWidth();
    const double textHeight = m_axisMetrics.height();

    // The value labels' width and the bottom labels' height depend on each other through the
    // plot's size; two rounds settle them.
    double valueLabelWidth = m_axisMetrics.horizontalAdvance(QStringLiteral("0"));
    l.PointLabelExtent = textHeight;
    // Each round places the plot with the label sizes of the round before, then measures the
    // labels anew.
    for (int round = 0; round < 3; ++round) {
        const double left = rect.left() + kMargin + valueLabelWidth + kLabelGap;
        // QRect's right() and bottom() name the last pixel inside, so 1 is added to reach the
        // edge: a rectangle from 0 with width 400 has right() 399.
        const double right =
            rect.right() + 1.0 - kMargin - (l.LegendWidth > 0.0 ? l.LegendWidth + kMargin : 0.0);
        const double top = l.TitleBottom + kMargin;
        const double bottom = rect.bottom() + 1.0 - kMargin / 2.0 - l.PointLabelExtent - 4.0;
        // A rectangle too small for its labels still gets a plot of at least one pixel each way.
        l.PlotArea = QRectF(QPointF(left, top),
                            QPointF(std::max(left + 1.0, right), std::max(top + 1.0, bottom)));
        // The projection needs the plot's size, the front plane needs the projection, and both
        // axes need the front plane.
        l.Projection = MakeProjection(m_chart.View3D(), kDepthPercent, kRotation, kElevation,
                                      kZoomPercent, l.PlotArea.size());
        l.Front = FrontPlane(l.PlotArea, l.Projection);
        l.CategoryAxis.Left = l.Front.left();
        l.CategoryAxis.Width = l.Front.width();
        // SeriesBack still holds the previous round's shift here, zero in the first round.
        LayoutValueAxis();

        double widest = 0.0;
        const TValueScale& scale = l.ValueAxis.Scale;
        for (int i = 0; i < scale.TickCount(); ++i)
            widest = std::max(widest, m_axisMetrics.horizontalAdvance(ValueText(scale.Tick(i))));
        valueLabelWidth = widest;

        const QPointF back = l.Projection.Offset(1.0);
        // With a spacing of 10 and walls 60 pixels deep sideways, a series gets 3 * 10 / 60, half
        // the depth. Without sideways depth the share is 1, which avoids dividing by zero.
        const double depthShare =
            back.x() > 0.0 ? std::min(1.0, kDepthPerSpacing * l.CategoryAxis.Spacing() / back.x())
                           : 1.0;
        l.SeriesBack = back * depthShare;

        l.PointLabels = LayoutPointLabels(l.CategoryAxis.Spacing(), labelWidth, textHeight, 4.0);
        // Rotated labels take their width as height, but no more than 30 percent of the chart: 120
        // pixels of 400.
        l.PointLabelExtent =
            l.PointLabels.Rotated ? std::min(labelWidth, rect.height() * 0.3) : textHeight;
    }
    return std::move(m_layout);
}

// Builds the scale from the value range, then stretches its upper end if value labels need
// headroom. Front must be set before the call.
void TLayoutBuilder::LayoutValueAxis() {
    TChartLayout& l = m_layout;
    const double low = std::isfinite(l.ValueMin) ? l.ValueMin : 0.0;
    double high = std::isfinite(l.ValueMax) ? l.ValueMax : 0.0;
    l.ValueAxis.Top = l.Front.top();
    l.ValueAxis.Bottom = l.Front.bottom();
    // Ticks get at least 2.2 text heights each: a front plane 230 pixels high with text of height
    // 10 allows 10 steps.
    const int maxSteps =
        std::max(1, static_cast<int>(l.Front.height() / (m_axisMetrics.height() * 2.2)));
    l.ValueAxis.Scale = MakeValueScale(low, high, maxSteps);
    if (!AnyMarks(l))
        return;
    // Room above the highest point for its arrow and label, which sit half the depth back.
    int arrow = 0;
    for (const TDrawnSeries& s : l.Series)
        if (s.Series->MarksVisible())
            arrow = std::max(arrow, s.Series->ArrowLength());
    // The label may rise into the depth above the front plane: up to the plot area's top.
    const double needed = arrow + m_axisMetrics.height() + 4.0 - (l.SeriesBack / 2.0).y() -
                          (l.Front.top() - l.PlotArea.top());
    for (int round = 0; round < 4; ++round) {
        const double room = l.ValueAxis.Y(high) - l.Front.top();
        // A front plane no taller than the needed room could never provide it, so the scale stays
        // as it is.
        if (room >= needed || l.Front.height() <= needed)
            return;
        // Converts the missing pixels into values: on a scale from 0 to 100 over 200 pixels one
        // pixel is 0.5, so 20 missing pixels raise a high of 98 to 108.
        const double perPixel =
            (l.ValueAxis.Scale.Max - l.ValueAxis.Scale.Min) / std::max(1.0, l.Front.height());
        high = std::max(high, 0.0) + (needed - room) * perPixel;
        l.ValueAxis.Scale = MakeValueScale(low, high, maxSteps);
    }
}

} // namespace

TChartLayout LayoutChart(const TChartModel& chart, const QRect& rect) {
    return TLayoutBuilder(chart, rect).Build();
}

// The series must belong to this layout, since its values are placed with the layout's axes.
std::vector<TVertex> SeriesVertices(const TChartLayout& layout, const TDrawnSeries& series) {
    std::vector<TVertex> vertices;
    const TCategoryAxis& axis = layout.CategoryAxis;
    const TValueAxis& values = layout.ValueAxis;
    const double spacing = axis.Spacing();
    const bool column = series.Series->SeriesKind() == TChartSeriesModel::Kind::Column;
    if (spacing >= 1.0) {
        vertices.reserve(series.Top.size());
        // Columns fill 70 percent of their spacing, centred on the point: a spacing of 10 gives 7
        // pixels, 3.5 to each side. Areas and lines have no width.
        const double width = column ? std::max(1.0, spacing * kColumnWidthShare) : 0.0;
        for (std::size_t i = 0; i < series.Top.size(); ++i)
            vertices.push_back({axis.X(static_cast<double>(i), spacing) - width / 2.0, width,
                                values.Y(series.Base[i]), values.Y(series.Top[i]),
                                static_cast<int>(i)});
        return vertices;
    }
    // Thinner than a pixel: one vertex per pixel column, as high as its highest point.
    const auto merged = MergePointsPerPixel(series.Top, axis);
    vertices.reserve(merged.size());
    for (const TMergedPoint& m : merged) {
        // The merged points share one base, the highest among them; First and Last are both
        // included.
        double base = series.Base[static_cast<std::size_t>(m.First)];
        for (int i = m.First + 1; i <= m.Last; ++i)
            base = std::max(base, series.Base[static_cast<std::size_t>(i)]);
        // The value further from zero wins, so a dip to -8 beats a peak of 5; on a tie the maximum
        // is taken.
        const double top = std::abs(m.Min) > std::abs(m.Max) ? m.Min : m.Max;
        // Finds the first point with that height, so the vertex refers to a real point. The search
        // ends at Last if none compares equal.
        int shown = m.First;
        while (shown < m.Last && series.Top[static_cast<std::size_t>(shown)] != top)
            ++shown;
        vertices.push_back({std::floor(axis.X(m.First)), column ? 1.0 : 0.0, values.Y(base),
                            values.Y(top), shown});
    }
    return vertices;
}

// An empty chart or a trend without values shows no line, even when the model names a trend.
bool TrendShown(const TChartModel& chart, const TChartLayout& layout) {
    return chart.HasTrend() && !chart.Trend().empty() && !layout.Series.empty();
}

std::vector<const TChartSeriesModel*> LegendEntries(const TChartModel& chart,
                                                    const TChartLayout& layout) {
    std::vector<const TChartSeriesModel*> entries;
    if (chart.LegendVisible())
        for (const TDrawnSeries& s : layout.Series)
            entries.push_back(s.Series);
    return entries;
}

} // namespace qel
