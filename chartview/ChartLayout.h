// Where a chart's parts go in a rectangle: the plot area and its 3D depth, the axes, the
// series' drawn heights and vertices. The painter draws from it and the widget's tooltips
// hit-test against it, so both see the same geometry.
#pragma once

#include "chartview/ChartGeometry.h"

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <vector>

namespace qel {

class TChartModel;
class TChartSeriesModel;

// A series as it is drawn: the bottom and the top of each point; the stacked second area
// stands on the first.
struct TDrawnSeries {
    const TChartSeriesModel* Series = nullptr;
    bool Stacked = false;
    std::vector<double> Base;
    std::vector<double> Top;
};

// One drawn vertex of a column, area or line: a point, or the points of one pixel column,
// drawn at the height of Point, the one of them furthest from zero.
struct TVertex {
    double X = 0.0;
    double Width = 0.0;
    double Base = 0.0;
    double Top = 0.0;
    int Point = 0;
};

struct TChartLayout {
    QRect Rect;                       // the whole chart
    std::vector<TDrawnSeries> Series; // the active series, in series order
    int Count = 0;                    // points along the bottom axis
    int LabelSeries = -1;             // the drawn series whose labels the bottom axis shows
    double ValueMin = 0.0;            // the range of the drawn values
    double ValueMax = 0.0;
    double TitleBottom = 0.0;
    double LegendWidth = 0.0; // 0 without a legend
    QRectF PlotArea;          // front plane and depth together
    QRectF Front;             // the front plane, where the axes are
    TProjection Projection;
    TValueAxis ValueAxis;
    TCategoryAxis CategoryAxis;
    TPointLabelLayout PointLabels;
    double PointLabelExtent = 0.0;
    QPointF SeriesBack; // the shift from a series' front to its back
};

// Lays the chart out in rect, in logical pixels.
TChartLayout LayoutChart(const TChartModel& chart, const QRect& rect);

// The vertices of one drawn series of the layout, as the painter draws them.
std::vector<TVertex> SeriesVertices(const TChartLayout& layout, const TDrawnSeries& series);

// Whether the trend line is drawn over the series, and listed last in the legend.
bool TrendShown(const TChartModel& chart, const TChartLayout& layout);

// The series the legend lists: the drawn ones, when the legend is shown.
std::vector<const TChartSeriesModel*> LegendEntries(const TChartModel& chart,
                                                    const TChartLayout& layout);

} // namespace qel
