// The chart drawn into the documents that leave the window: an SVG drawing, a PDF page and a
// bitmap, each with the chart's own paint routine at the given size in pixels.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace qel {

class TChartModel;

// Each returns an empty result when the drawing fails.
QByteArray RenderChartSvg(const TChartModel& chart, QSize size);
QByteArray RenderChartPdf(const TChartModel& chart, QSize size);
QImage RenderChartImage(const TChartModel& chart, QSize size);

} // namespace qel
