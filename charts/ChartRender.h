// The chart drawn into the documents that leave the window: an SVG drawing, a PDF page and a
// bitmap, each with the chart's own paint routine at the given size in pixels.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace qel {

class TChart;

// The size the chart is shown at; the window's starting size when it has not been laid out.
QSize ShownChartSize(const TChart& chart);

// Each returns an empty result when the drawing fails.
QByteArray RenderChartSvg(const TChart& chart, QSize size);
QByteArray RenderChartPdf(const TChart& chart, QSize size);
QImage RenderChartImage(const TChart& chart, QSize size);

} // namespace qel
