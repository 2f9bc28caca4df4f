// Loads the chart image module and hands it a filled chart. The module holds the drawing and
// Qt's GUI libraries; the program that loads it links neither.
#pragma once

#include "chartview/ImageModuleAbi.h"

#include <string>
#include <string_view>

namespace qel {

// The module's file name.
inline constexpr std::string_view kChartImageModule = "qelstat-report-images.so";

// Where the module is looked for, in this order: beside the program (the build tree), then
// at the relative path from the install's program folder to its module folder. Never a
// search path, so that nothing in the environment chooses the code that is run.
std::string ImageModuleBesideProgram(std::string_view programFolder);
std::string InstalledImageModule(std::string_view programFolder);

// Draws the chart into its output file with the module found from programFolder (loaded on
// the first call, and kept). Returns an empty string on success, else a one-line message
// saying what went wrong, naming the module when it cannot be loaded.
std::string WriteChartImage(const qelstat_image_chart& chart, std::string_view programFolder);

} // namespace qel
