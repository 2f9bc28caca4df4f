/*
 * Draws the chart through its own paint routine into three kinds of paint device. The SVG and PDF
 * routines collect their output in a byte array behind a QBuffer, while the image routine paints
 * straight into pixels. A size without a positive width and height is turned away before a device
 * is made.
 */
#include "charts/ChartRender.h"

#include "charts/Chart.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace qel {

QSize ShownChartSize(const TChart& chart) {
    // A widget that was neither shown nor sized still has Qt's placeholder size.
    if (chart.isVisible() || chart.testAttribute(Qt::WA_Resized))
        return chart.size();
    return chart.sizeHint();
}

QByteArray RenderChartSvg(const TChart& chart, QSize size) {
    if (size.isEmpty())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(chart.Title());
    QPainter painter;
    if (!painter.begin(&generator))
        return {};
    chart.paint(painter, QRect(QPoint(0, 0), size));
    // The SVG text reaches the buffer when painting ends, so bytes is read only after this call
    // has succeeded.
    if (!painter.end())
        return {};
    return bytes;
}

QByteArray RenderChartPdf(const TChart& chart, QSize size) {
    if (size.isEmpty())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The PDF writer expects a device that is already open, whereas the SVG generator opens its
    // buffer itself.
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    {
        // One device pixel per point: the page is the chart's size in points.
        QPdfWriter writer(&buffer);
        writer.setResolution(72);
        writer.setTitle(chart.Title());
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(size), QPageSize::Point),
                                         QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        chart.paint(painter, QRect(QPoint(0, 0), size));
        if (!painter.end())
            return {};
    }
    return bytes;
}

QImage RenderChartImage(const TChart& chart, QSize size) {
    if (size.isEmpty())
        return {};
    // The new image's pixels are uninitialised, so the chart's paint has to cover the whole
    // rectangle.
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    QPainter painter(&image);
    chart.paint(painter, image.rect());
    return image;
}

} // namespace qel
