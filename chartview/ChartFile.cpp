/*
 * Turns a chart into the bytes of an SVG, PDF or PNG file and finds the type from a path's suffix;
 * writing the file is left to the caller.
 */
#include "chartview/ChartFile.h"

#include "chartview/ChartRender.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>

namespace qel {

// Compares in lower case with ChartFileSuffix(), so "Plot.SVG" is Svg; an unknown or absent suffix
// gives nullopt.
std::optional<TChartFileType> ChartFileTypeOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const TChartFileType type :
         {TChartFileType::Svg, TChartFileType::Png, TChartFileType::Pdf})
        if (suffix == ChartFileSuffix(type))
            return type;
    return std::nullopt;
}

QString ChartFileSuffix(TChartFileType type) {
    switch (type) {
    case TChartFileType::Svg:
        return QStringLiteral("svg");
    case TChartFileType::Png:
        return QStringLiteral("png");
    case TChartFileType::Pdf:
        return QStringLiteral("pdf");
    }
    return {};
}

QByteArray EncodeChartFile(const TChartModel& chart, TChartFileType type, QSize size,
                           double pixelRatio) {
    switch (type) {
    case TChartFileType::Svg:
        return RenderChartSvg(chart, size);
    case TChartFileType::Pdf:
        return RenderChartPdf(chart, size);
    // Only PNG goes on to the image below, so pixelRatio has no effect on the other two.
    case TChartFileType::Png:
        break;
    }
    const QImage image = RenderChartImage(chart, size, pixelRatio);
    // Empty bytes mean failure, here and when encoding fails.
    if (image.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return {};
    return bytes;
}

} // namespace qel
