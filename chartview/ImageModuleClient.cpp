/*
 * Finds the chart image module on disk, loads it, checks that it was built for the same interface,
 * and has it draw one chart. WriteChartImage drives this: FindModule picks the file, LoadEntries
 * resolves and checks the two functions, and StatusOf turns the module's code into a TImageStatus.
 * One TImageResult is passed along and filled step by step. A failure before the drawing sets the
 * status and leaves the entries null, which ends the call.
 */
#include "chartview/ImageModuleClient.h"

#include <dlfcn.h>
#include <filesystem>
#include <system_error>

#ifndef QELSTAT_MODULE_RELATIVE_DIR
#error "QELSTAT_MODULE_RELATIVE_DIR: the module folder relative to the program folder, installed"
#endif

namespace qel {
namespace {

// Both set or both null once LoadEntries returns, so a test of Write alone is enough.
struct TModuleEntries {
    qelstat_image_version_fn Version = nullptr;
    qelstat_image_write_fn Write = nullptr;
};

std::string DlError() {
    // dlerror clears the message it returns, so this must follow the failed call directly and be
    // asked once.
    const char* const reason = ::dlerror();
    return reason != nullptr ? reason : "";
}

// The module's entries; none, with the reason in result, when they cannot be had.
TModuleEntries LoadEntries(const std::string& module, TImageResult& result) {
    result.Module = module;
    // Never closed: Qt keeps state of its own in the libraries it loads until the process ends.
    void* const handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        result.Status = TImageStatus::CannotLoad;
        result.Detail = DlError();
        return {};
    }
    TModuleEntries entries;
    entries.Version =
        reinterpret_cast<qelstat_image_version_fn>(::dlsym(handle, QELSTAT_IMAGE_VERSION_SYMBOL));
    entries.Write =
        reinterpret_cast<qelstat_image_write_fn>(::dlsym(handle, QELSTAT_IMAGE_WRITE_SYMBOL));
    if (entries.Version == nullptr || entries.Write == nullptr) {
        result.Status = TImageStatus::MissingEntry;
        result.Detail =
            entries.Version == nullptr ? QELSTAT_IMAGE_VERSION_SYMBOL : QELSTAT_IMAGE_WRITE_SYMBOL;
        return {};
    }
    // The chart crosses as plain structs, so Write is not handed out until the version shows that
    // both sides agree on their layout.
    if (const unsigned version = entries.Version(); version != QELSTAT_IMAGE_ABI_VERSION) {
        result.Status = TImageStatus::OtherVersion;
        result.Number = version;
        return {};
    }
    return entries;
}

TImageStatus StatusOf(int code) {
    switch (code) {
    case QELSTAT_IMAGE_WRITTEN:
        return TImageStatus::Written;
    case QELSTAT_IMAGE_NO_CHART:
        return TImageStatus::NoChart;
    case QELSTAT_IMAGE_UNKNOWN_TYPE:
        return TImageStatus::UnknownType;
    case QELSTAT_IMAGE_EMPTY_SIZE:
        return TImageStatus::EmptySize;
    case QELSTAT_IMAGE_TOO_LARGE:
        return TImageStatus::TooLarge;
    case QELSTAT_IMAGE_CANNOT_ENCODE:
        return TImageStatus::CannotEncode;
    case QELSTAT_IMAGE_CANNOT_WRITE:
        return TImageStatus::CannotWrite;
    case QELSTAT_IMAGE_NOT_GUI:
        return TImageStatus::NotGui;
    case QELSTAT_IMAGE_NO_MEMORY:
        return TImageStatus::NoMemory;
    case QELSTAT_IMAGE_FAILED:
        return TImageStatus::Failed;
    default:
        return TImageStatus::UnknownStatus;
    }
}

std::string FindModule(std::string_view programFolder) {
    std::string beside = ImageModuleBesideProgram(programFolder);
    std::error_code error;
    // With an error code the check does not throw, and a failed check counts as absent. The
    // installed path is returned untested; if it is missing too, dlopen reports it as CannotLoad.
    if (std::filesystem::exists(beside, error))
        return beside;
    return InstalledImageModule(programFolder);
}

} // namespace

std::string ImageModuleBesideProgram(std::string_view programFolder) {
    return (std::filesystem::path(programFolder) / kChartImageModule).string();
}

std::string InstalledImageModule(std::string_view programFolder) {
    // Folds ".." by text alone, without the disk: "/opt/q/bin" with "../lib" gives "/opt/q/lib".
    return (std::filesystem::path(programFolder) / QELSTAT_MODULE_RELATIVE_DIR / kChartImageModule)
        .lexically_normal()
        .string();
}

TImageResult WriteChartImage(const qelstat_image_chart& chart, std::string_view programFolder) {
    TImageResult result;
    if (chart.output_path.size > 0)
        result.Path.assign(chart.output_path.data, chart.output_path.size);
    result.Width = chart.width;
    result.Height = chart.height;
    const TModuleEntries entries = LoadEntries(FindModule(programFolder), result);
    if (entries.Write == nullptr)
        return result;
    qelstat_image_failure failure{};
    const int code = entries.Write(&chart, &failure);
    result.Status = StatusOf(code);
    // A negative code wraps in the cast: -1 is stored as 4294967295 where unsigned has 32 bits.
    if (result.Status == TImageStatus::UnknownStatus)
        result.Number = static_cast<unsigned>(code);
    result.SystemError = failure.system_error;
    // Ends the text even if the module filled the whole array; otherwise the assignment below
    // could read past it.
    failure.detail[sizeof failure.detail - 1] = '\0';
    result.Detail = failure.detail;
    return result;
}

} // namespace qel
