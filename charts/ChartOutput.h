// The chart's output commands: print on the default printer, copy as a vector drawing and copy
// as a bitmap. Each returns an empty string on success, else the message for the error box.
#pragma once

#include <QString>

class QPrinter;

namespace qel {

class TChart;

// Prints the chart at once on the system's default printer: no dialog, one landscape page
// titled "Chart", the chart scaled into the page less 15 percent margins on each side.
QString PrintChart(const TChart& chart);

// The same on a given printer; its orientation is put back afterwards, also on failure.
QString PrintChartOn(const TChart& chart, QPrinter& printer);

// Puts the chart as shown on the clipboard as an SVG drawing (and a PDF page).
QString CopyChartAsVector(const TChart& chart);

// Puts the chart as shown on the clipboard as a bitmap (the platform's image formats and PNG).
QString CopyChartAsBitmap(const TChart& chart);

} // namespace qel
