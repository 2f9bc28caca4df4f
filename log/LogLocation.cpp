#include "log/LogLocation.h"

#include "log/LogTexts.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace qel {

namespace {

bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

} // namespace

std::string UserLogPath(const char* xdgDataHome, const char* home) {
    std::filesystem::path dataHome;
    if (IsAbsolute(xdgDataHome))
        dataHome = xdgDataHome;
    else if (IsAbsolute(home))
        dataHome = std::filesystem::path(home) / ".local" / "share";
    else
        return {};
    return (dataHome / "qel-text-editor" / kLogFileName).string();
}

std::string FindLogPath(std::string_view programDir) {
    const std::filesystem::path beside = std::filesystem::path(programDir) / kLogFileName;
    std::error_code error;
    // symlink_status: a dangling link beside the program is still the editor's layout, and the
    // reader names it when it cannot be opened.
    if (std::filesystem::exists(std::filesystem::symlink_status(beside, error)))
        return beside.string();
    std::string user = UserLogPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    return user.empty() ? beside.string() : user;
}

} // namespace qel
