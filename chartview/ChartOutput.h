// The chart's output commands: print on the default printer, copy as a vector drawing and copy
// as a bitmap, each drawn at the size the chart is shown at. Each returns an empty string on
// success, else the message for the error box.
#pragma once

#include <QSize>
#include <QString>

class QPrinter;

namespace qel {

class TChartModel;

// Prints the chart at once on the system's default printer: no dialog, one landscape page
// titled "Chart", the chart scaled into the page less 15 percent margins on each side.
QString PrintChart(const TChartModel& chart, QSize shown);

// The same on a given printer; its orientation is put back afterwards, also on failure.
QString PrintChartOn(const TChartModel& chart, QSize shown, QPrinter& printer);

// Puts the chart as shown on the clipboard as an SVG drawing (and a PDF page).
QString CopyChartAsVector(const TChartModel& chart, QSize shown);

// Puts the chart as shown on the clipboard as a bitmap (the platform's image formats and PNG).
QString CopyChartAsBitmap(const TChartModel& chart, QSize shown);

} // namespace qel
