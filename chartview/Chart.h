// The chart component of the window: shows a chart model and repaints when told it changed.
#pragma once

#include "chartview/ChartModel.h"

#include <QWidget>

namespace qel {

class TChart : public QWidget {
    Q_OBJECT
public:
    explicit TChart(QWidget* parent = nullptr);
    ~TChart() override;

    const TChartModel& Model() const { return m_model; }
    // Change the model through this, then call Changed().
    TChartModel& Model() { return m_model; }
    // Schedules a repaint after the model changed.
    void Changed();

    // The size the chart is shown at; its starting size when it has not been laid out.
    QSize ShownSize() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TChartModel m_model;
};

} // namespace qel
