// The chart as the contents of an image file: an SVG drawing or a PDF page as vectors, a PNG
// bitmap. The window's Save Chart As and the report tool's --output both write these bytes.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <optional>

namespace qel {

class TChartModel;

enum class TChartFileType { Svg, Png, Pdf };

// The type that a file name's extension names, in any case; none for another extension.
std::optional<TChartFileType> ChartFileTypeOf(const QString& path);

// "svg", "png" or "pdf".
QString ChartFileSuffix(TChartFileType type);

// The file's bytes, the chart drawn at size in logical pixels; a PNG holds pixelRatio device
// pixels per logical pixel, as a screen of that ratio shows it. Empty when the drawing fails.
QByteArray EncodeChartFile(const TChartModel& chart, TChartFileType type, QSize size,
                           double pixelRatio = 1.0);

} // namespace qel
