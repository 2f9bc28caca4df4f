// The folder of open sessions' checkpoints, one file per session named by its id: written
// atomically, and claimed by a rename, so that of two runs only one takes a checkpoint.
#pragma once

#include "posix/WriteFault.h"

#include <optional>
#include <string>
#include <vector>

namespace qel {

class TCheckpointFolder {
public:
    // folder: where the checkpoints are ($XDG_STATE_HOME/qel-text-editor/open); damaged
    // checkpoints are moved to the folder "damaged" beside it.
    explicit TCheckpointFolder(std::string folder);

    const std::string& Folder() const { return m_folder; }
    std::string PathOf(const std::string& id) const;

    // Replaces the checkpoint of id by text: a temporary file of the folder, fsync'd, renamed.
    TWriteResult Save(const std::string& id, const std::string& text) const;

    // The ids of the checkpoints there are; none when the folder is missing.
    std::vector<std::string> Ids() const;

    // Takes the checkpoint of id away from every other run: renamed to a name that no id has.
    // The claimed file's path; no value when there is no checkpoint of id (another run took it).
    std::optional<std::string> Claim(const std::string& id) const;
    // Puts a claimed checkpoint back under its id.
    TWriteResult Restore(const std::string& claimed, const std::string& id) const;
    // Moves a claimed checkpoint that cannot be read into the folder "damaged"; the new path.
    std::optional<std::string> MoveAside(const std::string& claimed, const std::string& id) const;

private:
    std::string m_folder;
};

// A file's whole text; no value when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

} // namespace qel
