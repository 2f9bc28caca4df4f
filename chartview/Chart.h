// The chart component of the window: shows a chart model in the colours of its palette,
// repaints when told it changed, and tells the label and value of the point under the resting
// mouse. With the focus, the keys move a current point (Left, Right, Home, End; Up and Down on
// the heat map), framed on screen only, whose tooltip shows and which assistive technology
// reads.
#pragma once

#include "chartview/ChartModel.h"

#include <QWidget>
#include <memory>

namespace qel {

class TChartPoints;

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

    // The points as shown now.
    const TChartPoints& Points() const;
    // The point the keys moved to; -1 before the first key. It stays through changes, moved to
    // the last point when the chart has fewer.
    int CurrentPoint() const { return m_current; }
    void SetCurrentPoint(int index);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ForgetPoints();
    void ShowCurrentToolTip();
    void TellCurrent() const;

    TChartModel m_model;
    mutable std::unique_ptr<TChartPoints> m_points; // made when first asked for after a change
    int m_current = -1;
};

} // namespace qel
