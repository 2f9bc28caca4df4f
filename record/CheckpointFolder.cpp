/*
 * Keeps checkpoints as files whose state shows in their names and changes by rename(2). Save
 * writes under a passing name and renames the finished file to its id, where Ids finds it. Claim
 * renames it away from the id and returns the path that Restore or MoveAside later takes. The
 * object holds just the folder's path, so separate processes coordinate through the file system
 * alone.
 */
#include "record/CheckpointFolder.h"

#include "log/OpenSession.h"
#include "posix/ErrorText.h"
#include "posix/FileDescriptor.h"
#include "posix/PrivateFolder.h"
#include "posix/WholeWrite.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace qel {

namespace {

// Names of files in passing start with '.', which no id does.
std::string PassingName(std::string_view what, const std::string& id) {
    // The process id keeps the files of two running processes apart: "new" for id X in process 42
    // gives ".new-42-X".
    return "." + std::string(what) + "-" + std::to_string(::getpid()) + "-" + id;
}

// Makes a rename in the folder last through a crash.
void SyncFolder(const std::string& folder) {
    // Done as far as possible: a failure is not reported, since the rename has already taken
    // effect.
    const TFileDescriptor dir = OpenFile(folder, O_RDONLY | O_DIRECTORY);
    if (dir.IsOpen())
        ::fsync(dir.Get());
}

} // namespace

TCheckpointFolder::TCheckpointFolder(std::string folder) : m_folder(std::move(folder)) {}

std::string TCheckpointFolder::PathOf(const std::string& id) const {
    return m_folder + "/" + id;
}

TWriteResult TCheckpointFolder::Save(const std::string& id, const std::string& text) const {
    if (TWriteResult fault = MakePrivateFolders(m_folder))
        return fault;
    const std::string temporary = m_folder + "/" + PassingName("new", id);
    ::unlink(temporary.c_str()); // left by an earlier process of the same id
    // O_EXCL makes the open fail if the name exists, so the text goes into a file created by this
    // call.
    TFileDescriptor file =
        OpenFile(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY, 0600);
    if (!file.IsOpen())
        return TWriteFault{temporary, ErrorText(errno)};
    int error = WriteAll(file.Get(), text);
    // The data must reach the disk before the rename; otherwise a crash could leave the id naming
    // an empty or partial file.
    if (error == 0 && ::fsync(file.Get()) != 0)
        error = errno;
    // Closed by hand because close can still report a write error. Release comes first so that the
    // destructor does not close the same number again.
    if (error == 0 && ::close(file.Release()) != 0)
        error = errno;
    const std::string target = PathOf(id);
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    // On these failures an earlier checkpoint under the target name is still whole, as nothing has
    // replaced it.
    if (error != 0) {
        ::unlink(temporary.c_str());
        return TWriteFault{target, ErrorText(error)};
    }
    SyncFolder(m_folder);
    return std::nullopt;
}

std::vector<std::string> TCheckpointFolder::Ids() const {
    std::vector<std::string> ids;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(m_folder.c_str()), &::closedir);
    if (!dir)
        return ids;
    while (const dirent* entry = ::readdir(dir.get()))
        if (IsOpenSessionId(entry->d_name))
            ids.emplace_back(entry->d_name);
    return ids;
}

std::optional<std::string> TCheckpointFolder::Claim(const std::string& id) const {
    const std::string claimed = m_folder + "/" + PassingName("claimed", id);
    // Of two runs renaming the same file, the second finds the source gone and gets no value.
    // Other rename failures look the same to the caller.
    if (::rename(PathOf(id).c_str(), claimed.c_str()) != 0)
        return std::nullopt;
    return claimed;
}

TWriteResult TCheckpointFolder::Restore(const std::string& claimed, const std::string& id) const {
    const std::string target = PathOf(id);
    if (::rename(claimed.c_str(), target.c_str()) != 0)
        return TWriteFault{target, ErrorText(errno)};
    return std::nullopt;
}

std::optional<std::string> TCheckpointFolder::MoveAside(const std::string& claimed,
                                                        const std::string& id) const {
    const std::string damaged =
        (std::filesystem::path(m_folder).parent_path() / "damaged").string();
    if (MakePrivateFolders(damaged))
        return std::nullopt;
    // Time and process id keep an earlier damaged file of the same id from being overwritten. If
    // this rename fails, the file stays under its claimed name.
    const std::string target = damaged + "/" + id + "-" + std::to_string(std::time(nullptr)) + "-" +
                               std::to_string(::getpid());
    if (::rename(claimed.c_str(), target.c_str()) != 0)
        return std::nullopt;
    return target;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    // O_NONBLOCK keeps a FIFO under this name from blocking the open; O_NOFOLLOW refuses a link as
    // the last component.
    const TFileDescriptor file = OpenFile(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (!file.IsOpen())
        return std::nullopt;
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            return text;
        text.append(buffer, static_cast<std::size_t>(got));
        // Bounds the memory used: a longer file yields its beginning, at most 65536 + 4096 = 69632
        // bytes, and the caller is not told.
        if (text.size() > 65536) // no checkpoint is this long
            return text;
    }
}

} // namespace qel
