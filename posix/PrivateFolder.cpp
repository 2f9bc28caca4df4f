/*
 * Creates a folder path from the top down, then checks what stands at its end. An existing
 * component is accepted whatever it is; Checked judges the last one.
 */
#include "posix/PrivateFolder.h"

#include "posix/ErrorText.h"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace qel {

namespace {

constexpr std::string_view kNotPrivate = "not a folder of this user alone";

TWriteResult Checked(const std::string& folder, TFolderCheck check) {
    struct stat status {};
    // lstat reports a link itself, so with UserAlone even a link to a folder fails the S_ISDIR
    // test.
    const bool followLinks = check == TFolderCheck::IsFolder;
    if ((followLinks ? ::stat(folder.c_str(), &status) : ::lstat(folder.c_str(), &status)) != 0)
        return TWriteFault{folder, ErrorText(errno)};
    if (!S_ISDIR(status.st_mode))
        return TWriteFault{folder, ErrorText(ENOTDIR)};
    // 077 covers the permission bits of group and others: 0700 passes, 0750 does not.
    if (check == TFolderCheck::UserAlone &&
        (status.st_uid != ::getuid() || (status.st_mode & 077) != 0))
        return TWriteFault{folder, std::string(kNotPrivate)};
    return std::nullopt;
}

} // namespace

TWriteResult MakePrivateFolders(const std::string& folder, TFolderCheck check) {
    std::filesystem::path path;
    for (const std::filesystem::path& part : std::filesystem::path(folder)) {
        path /= part;
        if (part == "/" || part.empty())
            continue;
        if (::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST)
            continue;
        return TWriteFault{path.string(), ErrorText(errno)};
    }
    return Checked(folder, check);
}

} // namespace qel
