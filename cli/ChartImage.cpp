#include "cli/ChartImage.h"

#include <dlfcn.h>
#include <filesystem>
#include <system_error>

namespace qel {
namespace {

// The module's entry, from the folder of the running program (never from a search path, so
// nothing in the environment can choose the code that is run); null with a message when it
// cannot be had.
TChartImageEntry LoadEntry(std::string& error) {
    std::error_code failure;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failure);
    if (failure) {
        error = "cannot find the folder of this program: " + failure.message();
        return nullptr;
    }
    const std::filesystem::path module = program.parent_path() / kChartImageModule;
    // Never closed: Qt keeps state of its own in the libraries it loads until the process ends.
    void* const handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* const reason = ::dlerror();
        error = "cannot load the chart drawing (" + module.string() +
                "): " + (reason != nullptr ? reason : "unknown error");
        return nullptr;
    }
    void* const entry = ::dlsym(handle, kChartImageEntry);
    if (entry == nullptr) {
        error = "cannot load the chart drawing: " + module.string() + " has no " + kChartImageEntry;
        return nullptr;
    }
    return reinterpret_cast<TChartImageEntry>(entry);
}

} // namespace

std::string WriteChartImage(const TChartImageRequest& request, const TStatLog& log,
                            const TLocaleFormat& locale) {
    std::string error;
    const TChartImageEntry entry = LoadEntry(error);
    if (entry == nullptr)
        return error;
    entry(&request, &log, &locale, &error);
    return error;
}

} // namespace qel
