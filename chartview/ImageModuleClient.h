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

// What became of an image: written, or why not, in fields for the caller to tell in the
// user's language.
enum class TImageStatus {
    Written,
    // The module could not be used: it cannot be loaded (Detail: the loader's reason), lacks an
    // entry (Detail: its name), or was built for another interface (Number: its version).
    CannotLoad,
    MissingEntry,
    OtherVersion,
    // The module's answers (ImageModuleAbi.h).
    NoChart,
    UnknownType,
    EmptySize,
    TooLarge,
    CannotEncode,
    CannotWrite, // SystemError: the errno of the call that failed
    NotGui,
    NoMemory,
    Failed,        // Detail: the reason as the library that failed gave it
    UnknownStatus, // a code this program does not know; Number: the code
};

struct TImageResult {
    TImageStatus Status = TImageStatus::Written;
    std::string Module; // the module tried, for the statuses before NoChart
    std::string Detail;
    unsigned Number = 0;
    int SystemError = 0;
    // The chart's output file and size, which the statuses are about.
    std::string Path;
    int Width = 0;
    int Height = 0;

    bool Written() const { return Status == TImageStatus::Written; }
};

// Draws the chart into its output file with the module found from programFolder (loaded on
// the first call, and kept).
TImageResult WriteChartImage(const qelstat_image_chart& chart, std::string_view programFolder);

} // namespace qel
