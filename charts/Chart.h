// The chart component: a one-line title, four series (column, area, line, a second area
// stacked on the first), an optional legend, flat or 3D. One paint routine draws it onto any
// QPainter: the widget, the printer, an SVG generator, an image.
#pragma once

#include "charts/ChartSeries.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

class QPainter;

namespace qel {

class TChartSeriesView final : public TChartSeries {
public:
    enum class Kind { Column, Area, Line };
    struct Point {
        double Value = 0.0;
        std::string Label;
        DateTime LabelDate = 0.0;
    };

    TChartSeriesView(Kind kind, QColor color, QString title, bool active, bool marksVisible,
                     int arrowLength);

    void Clear() override;
    void Reserve(std::size_t count) override;
    void Add(double value, std::string label, DateTime labelDate) override;

    Kind SeriesKind() const { return m_kind; }
    QColor Color() const { return m_color; }
    const QString& Title() const { return m_title; }
    void SetTitle(const QString& title) { m_title = title; }
    bool Active() const { return m_active; }
    void SetActive(bool active) { m_active = active; }
    bool MarksVisible() const { return m_marksVisible; }
    void SetMarksVisible(bool visible) { m_marksVisible = visible; }
    int ArrowLength() const { return m_arrowLength; }
    const std::vector<Point>& Points() const { return m_points; }
    // How often the series was refilled (cleared); lets tests see which series a refresh filled.
    int FillCount() const { return m_fillCount; }

private:
    Kind m_kind;
    QColor m_color;
    QString m_title;
    bool m_active;
    bool m_marksVisible;
    int m_arrowLength;
    std::vector<Point> m_points;
    int m_fillCount = 0;
};

class TChart : public QWidget {
    Q_OBJECT
public:
    explicit TChart(QWidget* parent = nullptr);
    ~TChart() override;

    // The four series in series order, which is also drawing and stacking order.
    TChartSeriesView& ChartSeries_Column() { return m_column; }
    TChartSeriesView& ChartSeries_Area() { return m_area; }
    TChartSeriesView& ChartSeries_Line() { return m_line; }
    TChartSeriesView& ChartSeries_Area2() { return m_area2; }
    const TChartSeriesView& ChartSeries_Column() const { return m_column; }
    const TChartSeriesView& ChartSeries_Area() const { return m_area; }
    const TChartSeriesView& ChartSeries_Line() const { return m_line; }
    const TChartSeriesView& ChartSeries_Area2() const { return m_area2; }

    bool View3D() const { return m_view3D; }
    void SetView3D(bool on);
    const QString& Title() const { return m_title; }
    void SetTitle(const QString& title);
    bool LegendVisible() const { return m_legendVisible; }
    void SetLegendVisible(bool visible);
    // Shows or hides the value labels of all four series.
    void SetMarksVisible(bool visible);

    // Draws the whole chart into rect. The single drawing routine for every device: rect is
    // in the painter's logical pixels, so a printer or an image is reached by scaling.
    void paint(QPainter& painter, const QRect& rect) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Call after changing series points or settings from outside; schedules a repaint.
    void Changed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TChartSeriesView m_column;
    TChartSeriesView m_area;
    TChartSeriesView m_line;
    TChartSeriesView m_area2;
    QString m_title;
    bool m_view3D = true;
    bool m_legendVisible = false;
};

} // namespace qel
