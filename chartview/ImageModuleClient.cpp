#include "chartview/ImageModuleClient.h"

#include <array>
#include <dlfcn.h>
#include <filesystem>
#include <system_error>

#ifndef QELSTAT_MODULE_RELATIVE_DIR
#error "QELSTAT_MODULE_RELATIVE_DIR: the module folder relative to the program folder, installed"
#endif

namespace qel {
namespace {

struct TModuleEntries {
    qelstat_image_version_fn Version = nullptr;
    qelstat_image_write_fn Write = nullptr;
};

std::string DlError() {
    const char* const reason = ::dlerror();
    return reason != nullptr ? reason : "unknown error";
}

// The module's entries; none, with a message, when they cannot be had.
TModuleEntries LoadEntries(const std::string& module, std::string& error) {
    // Never closed: Qt keeps state of its own in the libraries it loads until the process ends.
    void* const handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        error = "cannot load the chart drawing (" + module + "): " + DlError();
        return {};
    }
    TModuleEntries entries;
    entries.Version =
        reinterpret_cast<qelstat_image_version_fn>(::dlsym(handle, QELSTAT_IMAGE_VERSION_SYMBOL));
    entries.Write =
        reinterpret_cast<qelstat_image_write_fn>(::dlsym(handle, QELSTAT_IMAGE_WRITE_SYMBOL));
    if (entries.Version == nullptr || entries.Write == nullptr) {
        error = "cannot load the chart drawing: " + module + " has no " +
                (entries.Version == nullptr ? QELSTAT_IMAGE_VERSION_SYMBOL
                                            : QELSTAT_IMAGE_WRITE_SYMBOL);
        return {};
    }
    if (const unsigned version = entries.Version(); version != QELSTAT_IMAGE_ABI_VERSION) {
        error = "cannot load the chart drawing: " + module + " has interface version " +
                std::to_string(version) + ", this program needs " +
                std::to_string(QELSTAT_IMAGE_ABI_VERSION);
        return {};
    }
    return entries;
}

std::string FindModule(std::string_view programFolder) {
    std::string beside = ImageModuleBesideProgram(programFolder);
    std::error_code error;
    if (std::filesystem::exists(beside, error))
        return beside;
    return InstalledImageModule(programFolder);
}

} // namespace

std::string ImageModuleBesideProgram(std::string_view programFolder) {
    return (std::filesystem::path(programFolder) / kChartImageModule).string();
}

std::string InstalledImageModule(std::string_view programFolder) {
    return (std::filesystem::path(programFolder) / QELSTAT_MODULE_RELATIVE_DIR / kChartImageModule)
        .lexically_normal()
        .string();
}

std::string WriteChartImage(const qelstat_image_chart& chart, std::string_view programFolder) {
    std::string error;
    const TModuleEntries entries = LoadEntries(FindModule(programFolder), error);
    if (entries.Write == nullptr)
        return error;
    std::array<char, 1024> message{};
    if (entries.Write(&chart, message.data(), message.size()) == 0)
        return {};
    return message[0] != '\0' ? std::string(message.data()) : "cannot draw the chart";
}

} // namespace qel
