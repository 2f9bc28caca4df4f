/*
 * Paints a chart through PaintChart onto an SVG generator, a PDF writer or an image. The two
 * document formats are written through a QBuffer into the byte array that is returned. An empty
 * size gives an empty result before any device is set up.
 */
#include "chartview/ChartRender.h"

#include "chartview/ChartModel.h"
#include "chartview/ChartPainter.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace qel {

QByteArray RenderChartSvg(const TChartModel& chart, QSize size) {
    if (size.isEmpty())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    // The buffer is still closed here; the generator opens it when painting begins.
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(chart.Title());
    QPainter painter;
    if (!painter.begin(&generator))
        return {};
    PaintChart(painter, QRect(QPoint(0, 0), size), chart);
    // The generator writes the document when painting ends, so bytes is complete after this call
    // and not before.
    if (!painter.end())
        return {};
    return bytes;
}

QByteArray RenderChartPdf(const TChartModel& chart, QSize size) {
    if (size.isEmpty())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    {
        // One device pixel per point: the page is the chart's size in points.
        QPdfWriter writer(&buffer);
        writer.setResolution(72);
        writer.setTitle(chart.Title());
        // Portrait takes the page size as given, so a chart of 800 by 400 still gets a wide page;
        // with no margins the drawing covers it whole.
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(size), QPageSize::Point),
                                         QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        PaintChart(painter, QRect(QPoint(0, 0), size), chart);
        if (!painter.end())
            return {};
    }
    return bytes;
}

QImage RenderChartImage(const TChartModel& chart, QSize size) {
    if (size.isEmpty())
        return {};
    QImage image(size, QImage::Format_RGB32);
    // QImage is null when its memory can't be allocated.
    if (image.isNull())
        return {};
    QPainter painter(&image);
    PaintChart(painter, image.rect(), chart);
    return image;
}

} // namespace qel
